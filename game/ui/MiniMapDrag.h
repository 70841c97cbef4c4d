#pragma once
// The big minimap's drag state: whether a drag is in progress, where the pointer was when it
// began and where the content group was then.

#include <glm/vec3.hpp>

namespace ih {

struct MiniMapDrag {
    bool isDraging = false;
    float startMouseX = 0.0f;
    float startMouseY = 0.0f;
    glm::vec3 vecPosVis{0.0f};
};

}  // namespace ih
