#pragma once
// What the computer driver buys in the market, decided from its amounts, health and counts by
// the game's own prices: repair first when hurt, then missiles when they run low, then shield,
// always keeping enough for a paid revive.

#include "game/bot/BotView.h"

namespace ih {

struct BotPurchase {
    int ccvMarketItemType = 0;  // 0: nothing to buy
    int ccvItemType = 0;
    int ccvColumn = 0;  // 0, 1, 2: the market's three quantities of that row
};

class BotShopping {
  public:
    // The next purchase, or nothing.
    static BotPurchase Next(const BotView& v);
    // How much of the item the purchase buys (the quantity of its column).
    static int Quantity(const BotPurchase& p);
    // Worth opening the market for: the car is hurt or short of missiles and can pay.
    static bool isWorthVisit(const BotView& v);
};

}  // namespace ih
