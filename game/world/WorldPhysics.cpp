#include "game/world/WorldPhysics.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/WorldBody.h"
#include "game/world/WorldCollider.h"

namespace ih {

WorldCollider* WorldPhysics::AddBoxCollider(eng::GameObject* go, const glm::vec3& prmCenter,
                                            const glm::vec3& prmSize, bool prmIsEnabled) {
    if (!go) return nullptr;
    auto* col = go->addComponent<WorldCollider>();
    col->center = prmCenter;
    col->size = prmSize;
    col->setEnabled(prmIsEnabled);
    auto* box = go->addComponent<eng::BoxCollider>();
    box->setCenter(prmCenter);
    box->setSize(prmSize);
    box->setEnabled(prmIsEnabled);
    col->theBox = box;
    return col;
}

void WorldPhysics::AddFrozenBody(eng::GameObject* go, float prmMass) {
    if (!go) return;
    auto* body = go->addComponent<WorldBody>();
    body->mass = prmMass;
    body->isFrozen = true;
    auto* rb = go->addComponent<eng::Rigidbody>();
    rb->setMass(prmMass);
    rb->setConstraints(eng::kFreezeAll);
    body->theBody = rb;
}

}  // namespace ih
