#pragma once
// What a vehicle aims at and drives to: no target, a position to drive to or a unit to attack,
// with the search radius, the distance beyond which an object target is dropped, the distance
// within which a computer vehicle stops closing in, and the timer of the nearest-enemy search.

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
    glm::vec3 vec3TargetPos{0.0f};      // the commanded position; kept when the target changes
    glm::vec3 vec3TargetPos_Cur{0.0f};  // where to go this step
    float trDelay = 0.0f;               // drawn with the interval; not read
    float trInterval = 0.0f;            // seconds between two nearest-enemy searches
    float dtTarget = 0.0f;              // time accumulated toward trInterval
    float ccvDistanceTarget = 0.0f;     // search radius for enemies
    float ccvDistanceDisable = 0.0f;    // an object target farther than this is dropped
    float ccvDistanceFire = 0.0f;       // a computer vehicle stops closing in within this
    float ccvDistToTarget = 0.0f;
    float ccvYDifToTarget = 0.0f;  // not read
    bool isOnTargeted = false;     // cleared whenever the target changes

    // The next search interval: 1, 2, 3, 4 or 5 s with equal chance (10..59 / 10, whole).
    void calcInterval();
};

}  // namespace ih
