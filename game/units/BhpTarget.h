#pragma once
// What a vehicle aims at and drives to. Targeting fills it; driving reads it.

#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class MbvUnit;

struct BhpTarget {
    int ccvTargetType = TargetType::NONE;
    eng::Weak<eng::GameObject> goTarget;
    eng::Weak<MbvUnit> scrUnit_Target;
    glm::vec3 vec3TargetPos{0.0f};      // the commanded position
    glm::vec3 vec3TargetPos_Cur{0.0f};  // where to go this step
    float ccvDistToTarget = 0.0f;
    float ccvDistanceTarget = 15.0f;
    float ccvDistanceDisable = 75.0f;
    float ccvDistanceFire = 10.0f;
    bool isOnTargeted = false;
};

}  // namespace ih
