#pragma once

#include <glm/vec3.hpp>

namespace ih {

// Where an owner's flat shadow lies: x and z follow the owner, y stays 0.
struct ShadowStatus {
    glm::vec3 vecPos{0.0f};
    bool isUsing = false;  // a shadow was made for the owner
};

}  // namespace ih
