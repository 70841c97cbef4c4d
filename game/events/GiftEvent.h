#pragma once
// One gift event of the current area: its station building and the times of the last set put
// out and of the last gift opened.

#include <cstdint>
#include <memory>

#include "engine/scene/tracked.h"

namespace ih {

struct DisPropGiftEvent;
class MbvBuilding;

class GiftEvent {
  public:
    explicit GiftEvent(std::shared_ptr<DisPropGiftEvent> prmDisPropGiftEvent)
        : theDisPropGiftEvent(std::move(prmDisPropGiftEvent)) {}

    void InitTimes(int64_t prmTmcGiftEventStart, int64_t prmTmcGiftOpen) {
        tmcGiftEventStart = prmTmcGiftEventStart;
        tmcGiftOpen = prmTmcGiftOpen;
    }
    // One set of gifts around the station.
    void Gen_Gifts();
    // The station building (rebuilt at every area start, never saved).
    void Gen_Building();
    int Get_Id() const;

    std::shared_ptr<DisPropGiftEvent> theDisPropGiftEvent;
    eng::Weak<MbvBuilding> scrBuilding;
    int64_t tmcGiftEventStart = 0;
    int64_t tmcGiftOpen = 0;
};

}  // namespace ih
