#pragma once
// One piece of scenery: a hill, rock, tree, source or stain.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/rules/GameEnums.h"

namespace ih {

struct DisPropEnv {
    int ccvEnvTypeId = EnvType::NONE;
    int ccvEnvDetailId = 0;  // model variant within the type
    glm::vec3 vecPos{0.0f};
    glm::vec3 vecScale{1.0f};
    glm::quat quaRot{1.0f, 0.0f, 0.0f, 0.0f};

    DisPropEnv() = default;
    DisPropEnv(int prmEnvTypeId, int prmEnvDetailId, const glm::vec3& prmPos,
               const glm::vec3& prmScale, const glm::quat& prmRot)
        : ccvEnvTypeId(prmEnvTypeId),
          ccvEnvDetailId(prmEnvDetailId),
          vecPos(prmPos),
          vecScale(prmScale),
          quaRot(prmRot) {}
};

}  // namespace ih
