/*
 * Checks the fixed balance numbers behind Lib_Amounts: unit strengths, ammunition power,
 * destruction rewards and market prices. Each lookup takes plain ints and answers unknown ones
 * with a fall-back instead of failing, so the tables mix listed values with ones such as 999 or
 * -5. Expected prices go through the area helper and are compared as whole Price values. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Amounts.h"

namespace ih {
namespace {

// Starts from a zero Price, so the Lobby amounts are 0 and take part in every comparison.
// Fill_Area returns a reference to the temporary; returning by value copies it before the
// temporary dies.
Price area(int a, int b, int c) {
    return Price().Fill_Area(a, b, c);
}

TEST(LibAmounts, UnitBalanceIncludingTheFallBack) {
    using U = UnitKindDetail;
    // Columns are model, health, attack, defence. The fall-back is 100, 0, 1, so a model dropped
    // from the lookup fails its row here unless its numbers equal these.
    const struct {
        int model, health, att, def;
    } cases[] = {
        {U::DRONE_01, 200, 100, 100},
        {U::DRONE_04, 30, 100, 100},
        {U::LAUNCHER_02, 250, 2500, 2500},
        {U::LAUNCHER_05, 500, 5000, 5000},
        {U::CAR_01, 1500, 3500, 3500},
        {U::TANK_01, 1200, 300, 300},
        {U::ENERGY_01, 20, 0, 1000},
        {U::CENTER_01, 3000, 0, 3500},
        {U::HIVE_01, 300, 0, 5000},
        {U::GIFTUNIT_01, 1, 0, 1},
        // not listed: the default
        {U::PORTAL_01, 100, 0, 1},
        {U::CARSERVICE_01, 100, 0, 1},
        {U::NONE, 100, 0, 1},
        {999, 100, 0, 1},
        {-5, 100, 0, 1},
    };
    for (const auto& c : cases) {
        // The model is added to the message because the loop goes on after a failure and the line
        // number alone would not tell the rows apart.
        EXPECT_EQ(Lib_Amounts::Get_Health_By_UnitKindDetail(c.model), c.health) << c.model;
        EXPECT_EQ(Lib_Amounts::Get_StrAtt_By_UnitKindDetail(c.model), c.att) << c.model;
        EXPECT_EQ(Lib_Amounts::Get_StrDef_By_UnitKindDetail(c.model), c.def) << c.model;
    }
}

TEST(LibAmounts, AmmunitionPowerAndItsFallBack) {
    using A = AmmoKind;
    EXPECT_EQ(Lib_Amounts::Get_Power_By_AmmoKind(A::LASER_01), 5);
    EXPECT_EQ(Lib_Amounts::Get_Power_By_AmmoKind(A::LASER_05), 40);
    EXPECT_EQ(Lib_Amounts::Get_Power_By_AmmoKind(A::MISSILE_01), 50);
    // The third missile is the strongest, above the fourth and fifth.
    EXPECT_EQ(Lib_Amounts::Get_Power_By_AmmoKind(A::MISSILE_03), 600);
    EXPECT_EQ(Lib_Amounts::Get_Power_By_AmmoKind(A::MISSILE_04), 300);
    EXPECT_EQ(Lib_Amounts::Get_Power_By_AmmoKind(A::MISSILE_05), 400);
    EXPECT_EQ(Lib_Amounts::Get_Power_By_AmmoKind(A::NONE), 1);
    // The fall-back power is 1, not 0, for NONE and for a number outside the kinds alike.
    EXPECT_EQ(Lib_Amounts::Get_Power_By_AmmoKind(306), 1);
}

TEST(LibAmounts, DestructionRewardIsAnAreaAmountWithTheFallBack) {
    using U = UnitKindDetail;
    EXPECT_EQ(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(U::LAUNCHER_01), area(25, 0, 0));
    EXPECT_EQ(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(U::LAUNCHER_02), area(35, 0, 0));
    EXPECT_EQ(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(U::LAUNCHER_04), area(40, 0, 0));
    EXPECT_EQ(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(U::DRONE_01), area(20, 0, 0));
    EXPECT_EQ(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(U::DRONE_03), area(15, 0, 0));
    EXPECT_EQ(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(U::DRONE_04), area(5, 0, 0));
    // The hive and the gift unit are listed with a reward of zero. That differs from the fall-back
    // of one Area_So1, so losing their entries would turn 0 into 1 and fail here.
    EXPECT_EQ(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(U::HIVE_01), Price());
    EXPECT_EQ(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(U::GIFTUNIT_01), Price());
    for (int model : {U::CAR_01, U::TANK_01, U::ENERGY_02, U::CENTER_01, U::CARSERVICE_01,
                      U::PORTAL_01, U::NONE, 777})
        EXPECT_EQ(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(model), area(1, 0, 0)) << model;
}

TEST(LibAmounts, EveryMarketOfferAndTheFallBackForAnythingElse) {
    using M = MarketItemType;
    using A = AmmoKind;
    // An offer matches on the exact quantity, with no rounding or scaling: 15 missiles lie between
    // the offers for 10 and 20, yet cost the fall-back of 1000.
    const struct {
        int type, item, quantity;
        Price cost;
    } cases[] = {
        {M::AMMO, A::MISSILE_01, 10, area(80, 0, 0)},
        {M::AMMO, A::MISSILE_01, 20, area(150, 0, 0)},
        {M::AMMO, A::MISSILE_01, 30, area(200, 0, 0)},
        {M::AMMO, A::MISSILE_02, 2, area(0, 0, 1)},
        {M::AMMO, A::MISSILE_02, 5, area(0, 0, 2)},
        {M::AMMO, A::MISSILE_02, 10, area(0, 0, 3)},
        {M::MAINTENANCE, 0, 500, area(100, 0, 0)},
        {M::MAINTENANCE, 0, 1000, area(180, 0, 0)},
        {M::MAINTENANCE, 0, 2000, area(300, 0, 0)},
        {M::STRENGTH, 0, 200, area(0, 1, 0)},
        {M::STRENGTH, 0, 500, area(0, 2, 0)},
        {M::STRENGTH, 0, 1000, area(0, 3, 0)},
        // repair and shield do not look at the item
        {M::MAINTENANCE, A::MISSILE_02, 500, area(100, 0, 0)},
        {M::STRENGTH, 42, 1000, area(0, 3, 0)},
        // no such offer
        {M::AMMO, A::MISSILE_01, 15, area(1000, 0, 0)},
        {M::AMMO, A::LASER_01, 10, area(1000, 0, 0)},
        {M::AMMO, 0, 10, area(1000, 0, 0)},
        {M::STRENGTH, 0, 2000, area(1000, 0, 0)},
        {M::NONE, A::MISSILE_01, 10, area(1000, 0, 0)},
        {99, 0, 500, area(1000, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lib_Amounts::Get_PricePurchase(c.type, c.item, c.quantity), c.cost)
            << c.type << " " << c.item << " " << c.quantity;
}

}  // namespace
}  // namespace ih
