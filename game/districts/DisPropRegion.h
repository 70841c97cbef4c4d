#pragma once
// A labelled region shown on the minimap.

#include <glm/vec3.hpp>
#include <string>

namespace ih {

struct DisPropRegion {
    int ccvRegionId = 0;
    glm::vec3 vecPos{0.0f};
    // The label in the player's language when the district was built, and the sentence code it
    // was read from (empty for a fixed label), so that a shown label can follow a language switch.
    std::string ccvLabel;
    std::string ccvLabelCode;

    DisPropRegion() = default;
    DisPropRegion(int prmRegionId, const glm::vec3& prmPos, std::string prmLabel,
                  std::string prmLabelCode = {})
        : ccvRegionId(prmRegionId),
          vecPos(prmPos),
          ccvLabel(std::move(prmLabel)),
          ccvLabelCode(std::move(prmLabelCode)) {}
};

}  // namespace ih
