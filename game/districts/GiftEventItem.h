#pragma once
// One gift of a gift event's set: health or ammunition for the player who opens it.

#include <glm/vec3.hpp>

#include "game/rules/Price.h"
#include "game/rules/GameEnums.h"

namespace ih {

struct GiftEventItem {
    int ccvUnitKindDetail = UnitKindDetail::NONE;
    glm::vec3 vecPos{0.0f};  // offset from the station centre
    Price thePrice;
    int ccvGiftVal_Health = 0;
    int ccvGiftVal_HealthMax = 0;
    int ccvGiftAmmo_AmmoKind = AmmoKind::NONE;
    int ccvGiftAmmo_Count = 0;

    GiftEventItem() = default;
    GiftEventItem(int prmUnitKindDetail, const glm::vec3& prmPos, const Price& prmPrice,
                  int prmGiftVal_Health, int prmGiftVal_HealthMax, int prmGiftAmmo_AmmoKind,
                  int prmGiftAmmo_Count)
        : ccvUnitKindDetail(prmUnitKindDetail),
          vecPos(prmPos),
          thePrice(prmPrice),
          ccvGiftVal_Health(prmGiftVal_Health),
          ccvGiftVal_HealthMax(prmGiftVal_HealthMax),
          ccvGiftAmmo_AmmoKind(prmGiftAmmo_AmmoKind),
          ccvGiftAmmo_Count(prmGiftAmmo_Count) {}
};

}  // namespace ih
