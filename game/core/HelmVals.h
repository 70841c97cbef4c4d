#pragma once
// The helm state the player's helm (PlayerHelm) holds and the focused vehicle reads: two axes,
// -100..100.

#include <glm/vec3.hpp>

namespace ih {

class HelmVals {
  public:
    float ccvDifX = 0.0f;  // steering, right positive
    float ccvDifY = 0.0f;  // throttle, up positive
    // True while the helm ball is away from the centre; the vehicle reads the helm only then.
    bool isDragging_Helm = false;
    // Per-frame decay step after release (0.7 for the player's helm).
    float ccvStopVal = 0.2f;
    glm::vec3 vecRot{0.0f};
};

}  // namespace ih
