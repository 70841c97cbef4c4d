#pragma once
// The unit component of a gift unit: a small collectible that spins in place and carries the
// gift the player receives when he destroys it. The gift event that put it out fills the gift
// right after creation (SetGift).

#include "game/rules/Price.h"
#include "game/units/MbvUnit.h"

namespace ih {

struct GiftEventItem;

class MbvGiftUnit : public MbvUnit {
  public:
    // Degrees per second about the unit's own vertical axis.
    static constexpr float kSpdSpin = 25.0f;

    // The spin, then the shadow, which turns with it. The unit timer is never advanced: a
    // gift has no per-second work.
    void update() override;
    // Copies the event id and the item's gift onto the unit and gives it the face of its
    // gift: health, the MISSILE_04 missile, or any other ammunition.
    void SetGift(int prmDisPropGiftEventId, const GiftEventItem& prmItem);

    int ccvDisPropGiftEventId = 0;
    Price thePrice;
    int ccvGiftVal_Health = 0;
    int ccvGiftVal_HealthMax = 0;
    int ccvGiftAmmo_AmmoKind = AmmoKind::NONE;
    int ccvGiftAmmo_Count = 0;
};

}  // namespace ih
