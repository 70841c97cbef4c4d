#pragma once
// The computer driver at the dialogs: chooses the next game or the best revive it can pay in
// the fight result, buys in the market and closes it, starts an energy capsule match when the
// starter offers it, and closes the portal dialog. Every choice is a button press.

#include <string>

#include "game/bot/BotPointer.h"
#include "game/bot/BotView.h"

namespace ih {

class BotDialogs {
  public:
    // Acts on the open dialog, if any. Returns the name of what it is doing ("" when no dialog
    // it handles is open).
    std::string Handle(const BotView& v);
    // Opens the market (its always-visible button).
    bool OpenMarket();
    // Opens the energy match starter from the notifier card.
    bool OpenMatchStarter();
    BotPointer& Pointer() { return thePointer; }

  private:
    std::string HandleFightResult(const BotView& v);
    std::string HandleMarket(const BotView& v);
    std::string HandleMatchStarter();

    BotPointer thePointer;
    int ccvMarketPurchases = 0;  // in this visit
    // Frames to wait after a press, so the next decision sees what it did.
    int ccvSettleFrames = 0;
};

}  // namespace ih
