#pragma once
// One wall piece: a straight wall of a length class, or a corner post.

#include <glm/vec3.hpp>

#include "game/rules/GameEnums.h"

namespace ih {

struct DisPropWall {
    int ccvWallTypeId = WallType::NONE;
    int ccvWallTextKind = WallTextKind::NONE;
    glm::vec3 vecPos{0.0f};
    int ccvWidth = 0;  // 5, 10, 20, 40 or 80; corner posts use 1
    float ccvRotY = 0.0f;
    float ccvScaleValue = 1.0f;
    bool isColliderEnable = true;

    DisPropWall() = default;
    DisPropWall(int prmWallTypeId, int prmWallTextKind, const glm::vec3& prmPos, int prmWidth,
                float prmRotY, float prmScaleValue, bool prmIsColliderEnable)
        : ccvWallTypeId(prmWallTypeId),
          ccvWallTextKind(prmWallTextKind),
          vecPos(prmPos),
          ccvWidth(prmWidth),
          ccvRotY(prmRotY),
          ccvScaleValue(prmScaleValue),
          isColliderEnable(prmIsColliderEnable) {}
};

}  // namespace ih
