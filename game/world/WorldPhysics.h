#pragma once
// The physics side of world objects: box colliders and heavy bodies that never move.

#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"

namespace ih {

class WorldCollider;

class WorldPhysics {
  public:
    WorldPhysics() = delete;

    static WorldCollider* AddBoxCollider(eng::GameObject* go, const glm::vec3& prmCenter,
                                         const glm::vec3& prmSize, bool prmIsEnabled);
    // A rigid body of that mass with every position and rotation axis frozen.
    static void AddFrozenBody(eng::GameObject* go, float prmMass);
};

}  // namespace ih
