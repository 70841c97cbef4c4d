#pragma once
// A revive point: reached within its radius, it gives the revived vehicle its heading.

#include <glm/vec3.hpp>

namespace ih {

struct DisPropRevivePoint {
    int ccvPointId = 0;
    glm::vec3 vecPos{0.0f};
    float ccvRadius = 0.0f;
    float ccvRotY = 0.0f;

    DisPropRevivePoint() = default;
    DisPropRevivePoint(int prmPointId, const glm::vec3& prmPos, float prmRadius, float prmRotY)
        : ccvPointId(prmPointId), vecPos(prmPos), ccvRadius(prmRadius), ccvRotY(prmRotY) {}
};

}  // namespace ih
