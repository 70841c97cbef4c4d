#pragma once
// A pack: like units scattered around one point, created once at a fresh start.

#include <glm/vec3.hpp>

namespace ih {

struct DisPropPack {
    int ccvPackId = 0;
    int ccvUnitKindDetail = 0;
    int ccvCount = 0;
    int ccvScatterValue = 0;
    glm::vec3 vecPos{0.0f};

    DisPropPack() = default;
    DisPropPack(int prmPackId, int prmUnitKindDetail, int prmCount, int prmScatterValue,
                const glm::vec3& prmPos)
        : ccvPackId(prmPackId),
          ccvUnitKindDetail(prmUnitKindDetail),
          ccvCount(prmCount),
          ccvScatterValue(prmScatterValue),
          vecPos(prmPos) {}
};

}  // namespace ih
