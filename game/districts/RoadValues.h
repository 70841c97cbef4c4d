#pragma once
// The road cursor: walks along the road in whole or fractional road steps.

#include <glm/vec2.hpp>

#include "game/districts/DistrictRules.h"

namespace ih {

struct RoadValues {
    glm::vec2 cPos{0.0f};  // x is world x, y is world z
    float width = DistrictRules::ccvRoadStep;

    // Moves the cursor prmScale steps along x and returns the new x; addX(0) only reads it.
    float addX(float prmScale) {
        cPos.x += width * prmScale;
        return cPos.x;
    }
    // Moves the cursor prmScale steps along z and returns the new z; addZ(0) only reads it.
    float addZ(float prmScale) {
        cPos.y += width * prmScale;
        return cPos.y;
    }
};

}  // namespace ih
