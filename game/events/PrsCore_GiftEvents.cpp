/*
 * Keeps the current area's gift stations in a map by event id and refills them with gifts. A reset
 * builds the stations from the district, lays the saved times over them and runs one check; from
 * then on the one-second timer drives the checks. An opened gift comes in through the hook on User
 * and sets the opening time from which later checks measure the cool-down. The save takes out the
 * same two times that a resumed area puts back.
 */
#include "game/events/PrsCore_GiftEvents.h"

#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/events/GiftEvent.h"
#include "game/persistence/PrefCodec_GiftEvents.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

void PrsCore_GiftEvents::InitComp() {
    // The lambda captures nothing and looks the service up when a gift is opened.
    User::theHooks.openGiftEvent = [](int prmGiftEventId, int64_t prmSecond) {
        return AppCore::thePC_GiftEvents->OpenGift(prmGiftEventId, prmSecond);
    };
}

void PrsCore_GiftEvents::ResetComp(int) {
    dictGiftEvents.clear();
    tmcCheckEvents = 0;
    ccvGiftsEarned = 0;
    // The stations must exist before the saved times are applied, because records are matched
    // against dictGiftEvents. The check comes last so that it sees the restored cool-downs.
    Gen_By_DisPropGiftEvents();
    if (AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs) ResetComp_For_PlayerPrefs();
    Check_AllEvents();
}

void PrsCore_GiftEvents::Gen_By_DisPropGiftEvents() {
    const District* dis = AppCore::thePC_ScnArea->theDistrict.get();
    if (!dis) return;
    for (const auto& d : dis->lstDisPropGiftEvents)
        if (d) Gen_GiftEvent(d);
}

void PrsCore_GiftEvents::Gen_GiftEvent(
    const std::shared_ptr<DisPropGiftEvent>& prmDisPropGiftEvent) {
    auto event = std::make_shared<GiftEvent>(prmDisPropGiftEvent);
    event->Gen_Building();
    dictGiftEvents[event->Get_Id()] = event;
}

void PrsCore_GiftEvents::ResetComp_For_PlayerPrefs() {
    const PrefItemStr* item =
        AppCore::thePC_PlayerPrefs->Get_PreItemStr(PlayerPrefKey::LAVGiftEvents);
    if (!item) return;
    for (const GiftEventRecord& r : PrefCodec_GiftEvents::Decode(item->curValue))
        if (GiftEvent* event = Get_GiftEvent(r.ccvDisPropGiftEventId))
            event->InitTimes(r.tmcGiftEventStart, r.tmcGiftOpen);
}

GiftEvent* PrsCore_GiftEvents::Get_GiftEvent(int prmDisPropGiftEventId) {
    auto it = dictGiftEvents.find(prmDisPropGiftEventId);
    return it == dictGiftEvents.end() ? nullptr : it->second.get();
}

void PrsCore_GiftEvents::timerCheck_OneSec() {
    // The check made by a reset at second 0 creates nothing and leaves the mark at 0, so this lets
    // a new area get its first gifts at second 2 instead of 3.
    const bool firstAtTwo = AppCore::getSecond() == 2 && tmcCheckEvents == 0;
    if (AppCore::getSecondDif(tmcCheckEvents) <= 2 && !firstAtTwo) return;
    Check_AllEvents();
    tmcCheckEvents = AppCore::getSecond();
}

void PrsCore_GiftEvents::Check_AllEvents() {
    for (auto& [id, event] : dictGiftEvents)
        if (event) Check_Event(*event);
}

void PrsCore_GiftEvents::Check_Event(GiftEvent& prmGiftEvent) {
    if (AppCore::getSecond() <= 0) return;
    // A start time of 0 means that no set was made yet, so the cool-down is skipped. Otherwise,
    // with invEvent 60 and the last opening at second 100, checks return through second 159 and go
    // on from 160.
    if (prmGiftEvent.tmcGiftEventStart != 0 && AppCore::getSecondDif(prmGiftEvent.tmcGiftOpen) <
                                                   prmGiftEvent.theDisPropGiftEvent->invEvent)
        return;
    if (AppCore::thePC_Units->Get_UnitCount_NearToPos(
            prmGiftEvent.theDisPropGiftEvent->vecPos, ccvGiftRadius,
            Lib_Tools::get_Default_Enemy_RaceId(), UnitKind::GIFTUNIT, UnitKindDetail::NONE) > 0)
        return;
    prmGiftEvent.tmcGiftEventStart = AppCore::getSecond();
    prmGiftEvent.Gen_Gifts();
}

bool PrsCore_GiftEvents::OpenGift(int prmDisPropGiftEventId, int64_t prmSecond) {
    GiftEvent* event = Get_GiftEvent(prmDisPropGiftEventId);
    if (!event) return false;
    event->tmcGiftOpen = prmSecond;
    ++ccvGiftsEarned;
    return true;
}

std::vector<GiftEventRecord> PrsCore_GiftEvents::Get_GiftEventRecords() {
    std::vector<GiftEventRecord> out;
    for (const auto& [id, event] : dictGiftEvents)
        if (event) out.push_back(GiftEventRecord{id, event->tmcGiftEventStart, event->tmcGiftOpen});
    return out;
}

}  // namespace ih
