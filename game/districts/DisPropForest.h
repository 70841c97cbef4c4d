#pragma once
// A forest spot. Carried for completeness; no district lays one.

#include <glm/vec3.hpp>

namespace ih {

struct DisPropForest {
    glm::vec3 vecPos{0.0f};
    int ccvIterId = 0;

    DisPropForest() = default;
    DisPropForest(const glm::vec3& prmPos, int prmIterId) : vecPos(prmPos), ccvIterId(prmIterId) {}
};

}  // namespace ih
