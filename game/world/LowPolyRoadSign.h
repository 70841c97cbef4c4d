#pragma once
// An older level-of-detail record of road signs, kept beside MbvRoadSign; road signs switch
// their detail through LowPolyBase, and nothing reads this one.

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class LowPolyRoadSign {
  public:
    eng::Weak<eng::GameObject> goLowPoly70, goLowPoly40, goLowPoly10;
    bool isCheck = false;
    int ccvLevel = LowPolyLevel::NONE;
    bool isLevelSetted = false;
    bool isChanged = false;
    float ccvDistanceToCamera = 0.0f;
};

}  // namespace ih
