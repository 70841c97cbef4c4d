#pragma once
// What the world asks of the rest of the game: explosion effects, the removal of ammunition
// that struck a world object, and the minimaps' merged walls and roads.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"

namespace ih {

class WorldRequests {
  public:
    WorldRequests() = delete;

    // The explosion service places the effect (MbvExplosion) when it runs.
    static void GenExplosion(int prmEffectType, const glm::vec3& prmPos, const glm::quat& prmRot,
                             const glm::vec3& prmScale, eng::GameObject* prmParent);
    // A projectile leaves its trail behind to fade out; anything else goes at once.
    static void DestroyAmmo(eng::GameObject* goAmmo);
    static void MiniMaps_MergeWalls();
    static void MiniMaps_MergeRoads();
};

}  // namespace ih
