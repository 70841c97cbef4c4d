/*
 * Maps the type names used in object templates to factories that build the component on an object,
 * and supplies the ones for text, lights, cameras and lines. The registry's constructor fills the
 * map through three registration functions, so the shared instance has its built-in types from its
 * first use. A factory adds its component first and then sets the fields from the template's JSON.
 * Callers look a factory up by name and get null for a type that has none.
 */
#include "engine/resources/component_registry.h"

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/component_json.h"
#include "engine/resources/json_values.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"

namespace eng {

namespace {

// The index in this table is cast straight to TextAlign, so the order of the names must match the
// enumerators: "MiddleCenter" becomes value 4. An unknown name gives UpperLeft.
TextAlign anchorFrom(const std::string& s) {
    static const char* const names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                        "MiddleLeft", "MiddleCenter", "MiddleRight",
                                        "LowerLeft",  "LowerCenter",  "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (s == names[i]) return static_cast<TextAlign>(i);
    return TextAlign::UpperLeft;
}

void registerRenderTypes(ComponentRegistry& r) {
    r.add("TextMesh", [](GameObject& o, const ComponentJson& data) {
        const nlohmann::json& j = data.value;
        auto* t = o.addComponent<TextMesh>();
        // value() uses its default only when the key is missing; a key of the wrong JSON type
        // throws.
        t->setText(j.value("text", std::string()));
        if (j.contains("font")) t->setFont(resources().font(j.value("font", std::string())));
        t->setFontSize(json::intOr(j, "fontSize", 0));
        t->setCharacterSize(json::floatOr(j, "characterSize", 1.0f));
        t->setColor(json::vec4Or(j, "color", glm::vec4(1.0f)));
        const std::string align = j.value("alignment", std::string("Left"));
        t->setAlignment(align == "Center"  ? HorizontalAlign::Center
                        : align == "Right" ? HorizontalAlign::Right
                                           : HorizontalAlign::Left);
        t->setAnchor(anchorFrom(j.value("anchor", std::string("UpperLeft"))));
    });
    r.add("Light", [](GameObject& o, const ComponentJson& data) {
        const nlohmann::json& j = data.value;
        auto* l = o.addComponent<Light>();
        // The colour is read as four components and its alpha dropped; the light's own colour is
        // the fallback.
        l->color = glm::vec3(json::vec4Or(j, "color", glm::vec4(l->color, 1.0f)));
        l->intensity = json::floatOr(j, "intensity", l->intensity);
    });
    r.add("Camera", [](GameObject& o, const ComponentJson& data) {
        const nlohmann::json& j = data.value;
        auto* c = o.addComponent<Camera>();
        c->fieldOfView = json::floatOr(j, "fieldOfView", c->fieldOfView);
        c->nearClip = json::floatOr(j, "nearClip", c->nearClip);
        c->farClip = json::floatOr(j, "farClip", c->farClip);
        c->depth = json::floatOr(j, "depth", c->depth);
        c->backgroundColor = json::vec4Or(j, "backgroundColor", c->backgroundColor);
    });
    r.add("LineRenderer", [](GameObject& o, const ComponentJson& data) {
        const nlohmann::json& j = data.value;
        auto* l = o.addComponent<LineRenderer>();
        // contains() must come first, because operator[] on a const object requires the key to
        // exist.
        if (j.contains("positions") && j["positions"].is_array())
            for (const auto& p : j["positions"]) l->positions.push_back(json::vec3Of(p, {}));
        l->widthMultiplier = json::floatOr(j, "width", 1.0f);
        l->loop = j.value("loop", false);
        l->startColor = json::vec4Or(j, "startColor", glm::vec4(1.0f));
        // Falls back to the start colour just read, so a line given only "startColor" has one
        // colour throughout; keep this after the line above.
        l->endColor = json::vec4Or(j, "endColor", l->startColor);
    });
}

}  // namespace

void registerPhysicsTypes(ComponentRegistry& r);  // physics_template_types.cpp
void registerEffectTypes(ComponentRegistry& r);   // effect_template_types.cpp

ComponentRegistry::ComponentRegistry() {
    registerRenderTypes(*this);
    registerPhysicsTypes(*this);
    registerEffectTypes(*this);
}

// An empty std::function tests false, which is what selects removal.
void ComponentRegistry::add(const std::string& type, ComponentFactory factory) {
    if (factory)
        factories_[type] = std::move(factory);
    else
        factories_.erase(type);
}

// The pointer leads into the map: it stays valid while other types are added, until this type is
// removed.
const ComponentFactory* ComponentRegistry::find(const std::string& type) const {
    auto it = factories_.find(type);
    return it == factories_.end() ? nullptr : &it->second;
}

ComponentRegistry& componentRegistry() {
    static ComponentRegistry r;
    return r;
}

}  // namespace eng
