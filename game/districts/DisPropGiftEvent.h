/*
 * Bundles a gift event's settings with the list of gifts it offers. The constructor sets
 * everything but that list, which starts empty and grows by one entry per AddGiftEventItem call.
 */
#pragma once
// A gift event: a supply station building and the set of gifts it produces again and again.

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "game/districts/DisPropUnit.h"
#include "game/districts/GiftEventItem.h"

namespace ih {

struct DisPropGiftEvent {
    int ccvDisPropGiftEventId = 0;
    glm::vec3 vecPos{0.0f};
    std::shared_ptr<DisPropUnit> theDisPropBuilding;  // position is an offset from vecPos
    std::vector<GiftEventItem> lstGiftEventItems;
    int invEvent = 0;
    bool isEnable = true;
    bool isInfinity = true;

    // The building pointer is stored unchecked, so a null one stays null.
    DisPropGiftEvent(int prmId, const glm::vec3& prmPos,
                     std::shared_ptr<DisPropUnit> prmDisPropBuilding, int prmInvEvent,
                     bool prmIsEnable, bool prmIsInfinity)
        : ccvDisPropGiftEventId(prmId),
          vecPos(prmPos),
          theDisPropBuilding(std::move(prmDisPropBuilding)),
          invEvent(prmInvEvent),
          isEnable(prmIsEnable),
          isInfinity(prmIsInfinity) {}

    // Appends without looking for duplicates. Growth of the vector can move its entries, so don't
    // hold pointers or references to earlier ones across this call.
    void AddGiftEventItem(int prmUnitKindDetail, const glm::vec3& prmPos,
                          const Price& prmPrice, int prmGiftVal_Health,
                          int prmGiftVal_HealthMax, int prmGiftAmmo_AmmoKind,
                          int prmGiftAmmo_Count) {
        lstGiftEventItems.emplace_back(prmUnitKindDetail, prmPos, prmPrice, prmGiftVal_Health,
                                       prmGiftVal_HealthMax, prmGiftAmmo_AmmoKind,
                                       prmGiftAmmo_Count);
    }
};

}  // namespace ih
