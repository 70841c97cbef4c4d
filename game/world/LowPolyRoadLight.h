#pragma once
// The road light's model record: one level only (the light never switches detail).

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class LowPolyRoadLight {
  public:
    eng::Weak<eng::GameObject> goLowPoly70;
    eng::Weak<eng::GameObject> goLowPoly10;  // never set
    bool isCheck = false;
    int ccvLevel = LowPolyLevel::NONE;
    bool isLevelSetted = false;
    bool isChanged = false;
    float ccvDistanceToCamera = 0.0f;
};

}  // namespace ih
