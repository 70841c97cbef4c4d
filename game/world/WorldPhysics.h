#pragma once
// The physics side of world objects: box colliders and heavy bodies that never move.

#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"

namespace eng {
class BoxCollider;
class Rigidbody;
}  // namespace eng

namespace ih {

class WorldPhysics {
  public:
    WorldPhysics() = delete;

    // A box of that centre and size in the object's local units, switched on or off.
    static eng::BoxCollider* AddBoxCollider(eng::GameObject* go, const glm::vec3& prmCenter,
                                            const glm::vec3& prmSize, bool prmIsEnabled);
    // A rigid body of that mass with every position and rotation axis frozen.
    static eng::Rigidbody* AddFrozenBody(eng::GameObject* go, float prmMass);
};

}  // namespace ih
