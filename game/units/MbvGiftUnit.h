#pragma once
// The unit component of a gift unit: what it carries for the player. Its shadow follows it
// every frame; the spin and the pick-up belong to the gift rules.

#include "game/units/MbvUnit.h"

namespace ih {

class MbvGiftUnit : public MbvUnit {
  public:
    void update() override { Behavior_Check_Shadow(); }

    int ccvDisPropGiftEventId = 0;
    int ccvGiftVal_Health = 0;
    int ccvGiftAmmo_AmmoKind = 0;
    int ccvGiftAmmo_Count = 0;
};

}  // namespace ih
