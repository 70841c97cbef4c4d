#pragma once
// One road piece.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/rules/GameEnums.h"

namespace ih {

struct DisPropRoad {
    int ccvRoadTypeId = RoadType::NONE;
    glm::vec3 vecPos{0.0f};
    float ccvRotY = 0.0f;        // 90 along x, 0 along z
    float ccvScaleValue = 1.0f;  // length multiplier along the piece
    glm::vec2 vecPad{0.0f};

    DisPropRoad() = default;
    DisPropRoad(int prmRoadTypeId, const glm::vec3& prmPos, float prmRotY, float prmScaleValue,
                const glm::vec2& prmPad)
        : ccvRoadTypeId(prmRoadTypeId),
          vecPos(prmPos),
          ccvRotY(prmRotY),
          ccvScaleValue(prmScaleValue),
          vecPad(prmPad) {}
};

}  // namespace ih
