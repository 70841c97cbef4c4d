/*
 * Plain data for one road light, filled by District::AddRoadLight and kept in the district's list;
 * a default record has type NONE and a scale of 1.
 */
#pragma once
// One road light.

#include <glm/vec3.hpp>

#include "game/rules/GameEnums.h"

namespace ih {

struct DisPropRoadLight {
    int ccvRoadLightTypeId = RoadLightType::NONE;
    glm::vec3 vecPos{0.0f};
    float ccvRotY = 0.0f;
    float ccvScaleValue = 1.0f;

    DisPropRoadLight() = default;
    DisPropRoadLight(int prmRoadLightTypeId, const glm::vec3& prmPos, float prmRotY,
                     float prmScaleValue)
        : ccvRoadLightTypeId(prmRoadLightTypeId),
          vecPos(prmPos),
          ccvRotY(prmRotY),
          ccvScaleValue(prmScaleValue) {}
};

}  // namespace ih
