#pragma once
// The answer of the free-position search.

#include <glm/vec3.hpp>

namespace ih {

struct ResultObjectGenerator {
    bool isFounded = false;
    glm::vec3 vecPos{0.0f};
};

}  // namespace ih
