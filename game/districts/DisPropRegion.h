#pragma once
// A labelled region shown on the minimap.

#include <glm/vec3.hpp>
#include <string>

namespace ih {

struct DisPropRegion {
    int ccvRegionId = 0;
    glm::vec3 vecPos{0.0f};
    std::string ccvLabel;

    DisPropRegion() = default;
    DisPropRegion(int prmRegionId, const glm::vec3& prmPos, std::string prmLabel)
        : ccvRegionId(prmRegionId), vecPos(prmPos), ccvLabel(std::move(prmLabel)) {}
};

}  // namespace ih
