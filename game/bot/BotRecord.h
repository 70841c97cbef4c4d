#pragma once
// What the computer driver has been through, district by district: when it entered, how often
// its car was destroyed and revived, what it bought, and the game second of the win. Writes one
// "bot: district ... won" line per win, which soak runs and reports read.

#include <cstdint>

#include "game/bot/BotView.h"

namespace ih {

class BotRecord {
  public:
    // Call once per frame with what the bot sees.
    void Observe(const BotView& v);
    // A revive option was pressed.
    void CountRevive() { ++ccvRevives; }
    // A market purchase was pressed.
    void CountPurchase() { ++ccvPurchases; }

    int ccvDistrictId = 0;
    int ccvDeaths = 0;
    int ccvRevives = 0;
    int ccvPurchases = 0;
    int ccvWins = 0;  // over the whole run

  private:
    int64_t tmcEntered = 0;
    bool wasLost = false;
    bool isWinLogged = false;
};

}  // namespace ih
