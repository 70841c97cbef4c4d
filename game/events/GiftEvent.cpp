/*
 * Puts a gift event's gifts and station building into the area through the unit core, placing them
 * relative to the event's position. Both generators read the event's properties without a check,
 * so these must be set, while the id falls back to 0 without them.
 */
#include "game/events/GiftEvent.h"

#include "game/core/AppCore.h"
#include "game/districts/DisPropGiftEvent.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvBuilding.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

int GiftEvent::Get_Id() const {
    return theDisPropGiftEvent ? theDisPropGiftEvent->ccvDisPropGiftEventId : 0;
}

void GiftEvent::Gen_Gifts() {
    const DisPropGiftEvent& d = *theDisPropGiftEvent;
    for (const GiftEventItem& item : d.lstGiftEventItems)
        AppCore::thePC_Units->Gen_GiftUnit(d.ccvDisPropGiftEventId, item, d.vecPos);
}

// An event without building properties leaves scrBuilding untouched. Otherwise the building's own
// position is added to the event's as an offset.
void GiftEvent::Gen_Building() {
    const DisPropGiftEvent& d = *theDisPropGiftEvent;
    if (!d.theDisPropBuilding) return;
    const DisPropUnit& b = *d.theDisPropBuilding;
    MbvUnit* unit =
        AppCore::thePC_Units->Gen_Unit(b.ccvUnitKindDetail, Lib_Tools::get_Default_Enemy_RaceId(),
                                       false, d.vecPos + b.vecPos, b.quaRot, 0, 0, 0, false, false);
    scrBuilding = dynamic_cast<MbvBuilding*>(unit);
}

}  // namespace ih
