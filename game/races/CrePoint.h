#pragma once

#include <glm/vec3.hpp>

namespace ih {

// A race's creation point (not read by any rule).
struct CrePoint {
    int RaceId = 0;
    glm::vec3 vecPos{0.0f};
};

}  // namespace ih
