#pragma once
// The gift events of the current area: their stations built at area start (their saved times
// applied when the area resumes), a new set of gifts every time a station's set is used up and
// its cool-down since the last opening has passed (checked every three game seconds), and the
// opening of a gift, which the player record reports through its gift hook.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/core/ServiceBase.h"
#include "game/persistence/GiftEventRecord.h"

namespace ih {

struct DisPropGiftEvent;
class GiftEvent;

class PrsCore_GiftEvents : public ServiceBase {
  public:
    PrsCore_GiftEvents() : ServiceBase("PrsCore_GiftEvents") {}

    // Installs the player record's gift hook (User.EarnGift_By_GiftUnit opens the event).
    void InitComp() override;
    void ResetComp(int prmSceneType) override;
    void Gen_By_DisPropGiftEvents();
    void Gen_GiftEvent(const std::shared_ptr<DisPropGiftEvent>& prmDisPropGiftEvent);
    // The saved gift event list ("LAVGiftEvents"): each known event takes its two times.
    void ResetComp_For_PlayerPrefs();
    GiftEvent* Get_GiftEvent(int prmDisPropGiftEventId);
    void timerCheck_OneSec() override;
    void Check_AllEvents();
    void Check_Event(GiftEvent& prmGiftEvent);
    // A gift of that event was opened at the game second; false when there is no such event.
    bool OpenGift(int prmDisPropGiftEventId, int64_t prmSecond);
    // The save's records of the gift events, in creation order.
    std::vector<GiftEventRecord> Get_GiftEventRecords();

    // A set is used up when no gift unit stands this close to the station centre.
    static constexpr int ccvGiftRadius = 20;
    std::map<int, std::shared_ptr<GiftEvent>> dictGiftEvents;
    int64_t tmcCheckEvents = 0;
    // Gifts opened in this area (the headless summary).
    int ccvGiftsEarned = 0;
};

}  // namespace ih
