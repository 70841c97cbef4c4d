/*
 * Adds physics components to an existing object and returns them for further adjustment; a null
 * object gives null back and nothing is added.
 */
#include "game/world/WorldPhysics.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace ih {

eng::BoxCollider* WorldPhysics::AddBoxCollider(eng::GameObject* go, const glm::vec3& prmCenter,
                                               const glm::vec3& prmSize, bool prmIsEnabled) {
    if (!go) return nullptr;
    auto* box = go->addComponent<eng::BoxCollider>();
    box->setCenter(prmCenter);
    box->setSize(prmSize);
    // A switched-off box is still added, so the caller can enable it later through the returned
    // pointer.
    box->setEnabled(prmIsEnabled);
    return box;
}

eng::Rigidbody* WorldPhysics::AddFrozenBody(eng::GameObject* go, float prmMass) {
    if (!go) return nullptr;
    auto* rb = go->addComponent<eng::Rigidbody>();
    rb->setMass(prmMass);
    rb->setConstraints(eng::kFreezeAll);
    return rb;
}

}  // namespace ih
