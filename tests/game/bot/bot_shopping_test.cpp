#include <gtest/gtest.h>

#include "game/bot/BotShopping.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Amounts.h"
#include "game/rules/Lib_Market.h"

namespace ih {
namespace {

// What a paid revive costs, and so what the driver never spends.
constexpr int kReviveReserve = 150;

BotView Car(int prmHealth, int prmCoins, PlayerAmmoStatus prmAmmo) {
    BotView v;
    v.isInArea = true;
    v.hasCar = true;
    v.ccvHealth = prmHealth;
    v.ccvHealthMax = 3000;
    v.hasConsole = true;
    v.theAmmo = prmAmmo;
    v.theAmounts = Price().Fill_Area(prmCoins, 0, 0);
    return v;
}

Price CostOf(const BotPurchase& p) {
    return Lib_Amounts::Get_PricePurchase(p.ccvMarketItemType, p.ccvItemType,
                                          BotShopping::Quantity(p));
}

// Whatever the car needs and holds, no purchase leaves less than a paid revive costs.
TEST(BotShopping, NeverSpendsTheReviveReserve) {
    for (int coins = 0; coins <= 700; coins += 10)
        for (int health : {200, 1500, 2400, 3000})
            for (int missiles : {0, 3, 40}) {
                BotView v = Car(health, coins, PlayerAmmoStatus(-1, missiles, missiles, 0, 0));
                for (int bought = 0; bought < 8; ++bought) {
                    const BotPurchase p = BotShopping::Next(v);
                    if (p.ccvMarketItemType == 0) break;
                    const Price cost = CostOf(p);
                    ASSERT_TRUE(Lib_Market::IsEnought(v.theAmounts, cost));
                    v.theAmounts.Area_So1 -= cost.Area_So1;
                    EXPECT_GE(v.theAmounts.Area_So1, kReviveReserve)
                        << "coins " << coins << " health " << health << " missiles " << missiles;
                    if (p.ccvMarketItemType == MarketItemType::MAINTENANCE) v.ccvHealth = 3000;
                    if (p.ccvItemType == AmmoKind::MISSILE_01) v.theAmmo.valAmmo2 += 10;
                }
            }
}

struct ShoppingCase {
    int health;
    int coins;
    int expectedType;  // 0: nothing
    int expectedColumn;
};

class BotShoppingRepair : public ::testing::TestWithParam<ShoppingCase> {};

// A hurt car buys as much repair as it misses and can pay above the reserve, and nothing
// once the reserve would be touched.
TEST_P(BotShoppingRepair, BuysWhatItCanPayAboveTheReserve) {
    const ShoppingCase& c = GetParam();
    const BotPurchase p =
        BotShopping::Next(Car(c.health, c.coins, PlayerAmmoStatus(-1, 20, 5, 0, 0)));
    EXPECT_EQ(p.ccvMarketItemType, c.expectedType) << c.health << " " << c.coins;
    if (c.expectedType != 0) {
        EXPECT_EQ(p.ccvColumn, c.expectedColumn) << c.health << " " << c.coins;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotShoppingRepair,
    ::testing::Values(ShoppingCase{1000, 249, 0, 0},  // 100 for 500 would leave 149
                      ShoppingCase{1000, 250, MarketItemType::MAINTENANCE, 0},
                      ShoppingCase{1000, 329, MarketItemType::MAINTENANCE, 0},
                      ShoppingCase{1000, 330, MarketItemType::MAINTENANCE, 1},
                      ShoppingCase{500, 450, MarketItemType::MAINTENANCE, 2},
                      ShoppingCase{2800, 450, 0, 0}));  // 200 missing: not worth a visit

}  // namespace
}  // namespace ih
