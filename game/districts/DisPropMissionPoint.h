#pragma once
// One garrison point of a mission line.

#include <glm/vec3.hpp>

#include "game/rules/GameEnums.h"

namespace ih {

struct DisPropMissionPoint {
    int MissionPointTypeId = MissionPointType::CREATE;
    glm::vec3 vecPos{0.0f};  // offset from the line's position
    int ccvRadius = -1;      // -1: the garrison is counted within the line's radius
    int ccvUnitKindDetail = UnitKindDetail::NONE;
    int ccvStartCount = 0;
    int ccvMaxCount = 0;
    int ccvScatterValue = 0;

    DisPropMissionPoint() = default;
    DisPropMissionPoint(int prmMissionPointTypeId, const glm::vec3& prmPos, int prmRadius,
                        int prmUnitKindDetail, int prmStartCount, int prmMaxCount,
                        int prmScatterValue)
        : MissionPointTypeId(prmMissionPointTypeId),
          vecPos(prmPos),
          ccvRadius(prmRadius),
          ccvUnitKindDetail(prmUnitKindDetail),
          ccvStartCount(prmStartCount),
          ccvMaxCount(prmMaxCount),
          ccvScatterValue(prmScatterValue) {}
};

}  // namespace ih
