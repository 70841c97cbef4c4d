#pragma once
// Development overrides, set by a district only in developer mode.

#include <glm/vec3.hpp>

namespace ih {

struct TestBehavVal {
    bool isBehav = false;    // master switch
    bool isInitPos = false;  // place the player's vehicle at vecMyPos, heading ccvRotY
    glm::vec3 vecMyPos{0.0f};
    float ccvRotY = 0.0f;
    bool isSetValues = false;  // use ccvPlayerStrength below instead of the district's
    int ccvPlayerStrength = 3000;
    bool ccvCanAutoTarget = true;  // computer vehicles pick the nearest enemy themselves
    bool ccvIsUiVisible = true;
};

}  // namespace ih
