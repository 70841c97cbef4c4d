/*
 * Plain data for one road sign, kept either in a district's own list or by a match that was given
 * it.
 */
#pragma once
// One road sign: pole model, picture, head shape and placement.

#include <glm/vec3.hpp>

#include "game/rules/GameEnums.h"

namespace ih {

struct DisPropRoadSign {
    int ccvRoadSignTypeId = RoadSignType::NONE;
    int ccvRoadSignKindId = RoadSignKind::NONE;
    int ccvRoadSignHeadType = RoadSignHeadType::NONE;
    glm::vec3 vecPos{0.0f};
    float ccvRotY = 0.0f;
    float ccvRotZHead = 0.0f;
    float ccvScaleValue = 1.0f;
    // Held apart from vecPos.y; the constructor neither adds the two nor checks them against each
    // other.
    float ccvPosY = 0.0f;

    DisPropRoadSign() = default;
    // Three ints open the list and four floats close it, so swapped arguments still compile; keep
    // callers in this order.
    DisPropRoadSign(int prmRoadSignTypeId, int prmRoadSignKindId, int prmRoadSignHeadType,
                    const glm::vec3& prmPos, float prmRotY, float prmRotZHead, float prmScaleValue,
                    float prmPosY)
        : ccvRoadSignTypeId(prmRoadSignTypeId),
          ccvRoadSignKindId(prmRoadSignKindId),
          ccvRoadSignHeadType(prmRoadSignHeadType),
          vecPos(prmPos),
          ccvRotY(prmRotY),
          ccvRotZHead(prmRotZHead),
          ccvScaleValue(prmScaleValue),
          ccvPosY(prmPosY) {}
};

}  // namespace ih
