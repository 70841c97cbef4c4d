#pragma once
// The flat shadow of a still world object (road sign, road light, billboard): an object in the
// scene's shadow group at the owner's world position with a sprite quad lying on the ground,
// turned like the owner. It is not a child of the owner, so it takes none of its scale.

#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/game_object.h"

namespace ih {

class WorldShadow {
  public:
    WorldShadow() = delete;
    static eng::GameObject* Gen(const std::string& prmName, eng::GameObject& goOwner,
                                const std::string& prmImagePath, const glm::vec3& prmQuadPos,
                                const glm::vec3& prmQuadScale);
};

}  // namespace ih
