// Template component types of the physics layer: "BoxCollider", "MeshCollider" (the flat quad
// is the only mesh collider the game's templates use) and "Rigidbody".

#include <nlohmann/json.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/component_json.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_values.h"
#include "engine/scene/game_object.h"

namespace eng {

namespace {

// Only a real JSON boolean counts: 1 or "true" gives the fallback instead of throwing. A missing
// key does the same.
bool boolOr(const nlohmann::json& o, const char* key, bool fallback) {
    return o.contains(key) && o[key].is_boolean() ? o[key].get<bool>() : fallback;
}

}  // namespace

// Each factory runs from build() for every copy of a node, and data.value is the whole component
// entry, "type" included. Damaged fields take the defaults given here, so they do not abort the
// component.
void registerPhysicsTypes(ComponentRegistry& r) {
    r.add("BoxCollider", [](GameObject& go, const ComponentJson& data) {
        const nlohmann::json& d = data.value;
        auto* c = go.addComponent<BoxCollider>();
        c->setCenter(json::vec3Or(d, "center", glm::vec3(0.0f)));
        // All three numbers are needed: [2, 1] is malformed and gives the unit size, not a partly
        // filled one.
        c->setSize(json::vec3Or(d, "size", glm::vec3(1.0f)));
        c->setIsTrigger(boolOr(d, "isTrigger", false));
        c->setEnabled(boolOr(d, "enabled", true));
    });
    r.add("MeshCollider", [](GameObject& go, const ComponentJson& data) {
        const nlohmann::json& d = data.value;
        // No mesh is read from the entry; the shape comes from QuadCollider itself.
        auto* c = go.addComponent<QuadCollider>();
        c->setIsTrigger(boolOr(d, "isTrigger", false));
    });
    r.add("Rigidbody", [](GameObject& go, const ComponentJson& data) {
        const nlohmann::json& d = data.value;
        auto* b = go.addComponent<Rigidbody>();
        // A mass written as a string, such as "5", reads as 1.
        b->setMass(json::floatOr(d, "mass", 1.0f));
        b->setIsKinematic(boolOr(d, "isKinematic", false));
        b->setUseGravity(boolOr(d, "useGravity", true));
    });
}

}  // namespace eng
