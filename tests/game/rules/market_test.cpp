/*
 * Checks how six-amount prices are compared, spent and earned through Lib_Market. The all and slot
 * helpers let one loop put each amount in turn at the edge of a rule. Spending is all or nothing,
 * while earning stops at the ends of the int range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Market.h"
#include "game/rules/Price.h"

namespace ih {
namespace {

Price all(int v) {
    Price p;
    p.Lobby_So1 = p.Lobby_So2 = p.Lobby_So3 = v;
    p.Area_So1 = p.Area_So2 = p.Area_So3 = v;
    return p;
}

// Each slot of a price, so that a case can name one.
int& slot(Price& p, int i) {
    // The Lobby amounts come first, then the Area ones; the expected values in the GetPriceValue
    // test depend on this order. There is no bounds check, so i must stay within 0 to 5.
    int* s[] = {&p.Lobby_So1, &p.Lobby_So2, &p.Lobby_So3, &p.Area_So1, &p.Area_So2, &p.Area_So3};
    return *s[i];
}

TEST(Price, NewPriceIsZeroAndFillAreaKeepsLobbyAmounts) {
    EXPECT_EQ(Price(), all(0));
    Price p = all(7);
    Price& same = p.Fill_Area(1, 2, 3);
    EXPECT_EQ(&same, &p);
    EXPECT_EQ(p.Lobby_So1, 7);
    EXPECT_EQ(p.Lobby_So2, 7);
    EXPECT_EQ(p.Lobby_So3, 7);
    EXPECT_EQ(p.Area_So1, 1);
    EXPECT_EQ(p.Area_So2, 2);
    EXPECT_EQ(p.Area_So3, 3);
}

TEST(LibMarket, EqualPricesAreEnough) {
    EXPECT_TRUE(Lib_Market::IsEnought(all(5), all(5)));
}

TEST(LibMarket, OneAmountShortByOneIsNotEnoughWhateverTheOthers) {
    for (int i = 0; i < 6; ++i) {
        Price owner = all(1000000);
        Price cost = all(10);
        // One below the cost of 10 while the other five hold a million, so a surplus elsewhere
        // must not make up for it.
        slot(owner, i) = 9;
        EXPECT_FALSE(Lib_Market::IsEnought(owner, cost)) << "slot " << i;
    }
}

TEST(LibMarket, UnaffordableSpendLeavesTheOwnerExactlyAsItWas) {
    for (int i = 0; i < 6; ++i) {
        Price owner;
        owner.Fill_Area(100, 200, 300);
        owner.Lobby_So1 = 4;
        const Price before = owner;
        Price cost;
        // The cost is zero except for one slot set one above what the owner has: 5 against 4 for
        // slot 0, 201 against 200 for slot 4.
        slot(cost, i) = slot(owner, i) + 1;
        Price& r = Lib_Market::Spend(owner, cost);
        EXPECT_EQ(&r, &owner);
        EXPECT_EQ(owner, before) << "slot " << i;
    }
}

TEST(LibMarket, AffordableSpendTakesEveryAmount) {
    Price owner = all(10);
    Price cost;
    for (int i = 0; i < 6; ++i) slot(cost, i) = i;
    Lib_Market::Spend(owner, cost);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(slot(owner, i), 10 - i);
    Lib_Market::Spend(owner, owner);  // spending all of it leaves zeros
    EXPECT_EQ(owner, all(0));
}

TEST(LibMarket, EarnAddsEveryAmountAndNeverCaps) {
    Price owner;
    owner.Fill_Area(3, 4, 5);
    const Price before = owner;
    Lib_Market::Earn(owner, Price());
    EXPECT_EQ(owner, before);

    // Two additions of a thousand million stay below INT_MAX, 2147483647, so the exact sum is
    // expected: 5 becomes 2000000005.
    Price big = all(1000000000);
    Lib_Market::Earn(owner, big);
    Lib_Market::Earn(owner, big);
    EXPECT_EQ(owner.Lobby_So2, 2000000000);
    EXPECT_EQ(owner.Area_So3, 2000000005);
}

TEST(LibMarket, EarnPastTheIntRangeStopsThereInsteadOfTurningNegative) {
    // INT_MAX - 1 plus 10 does not fit in an int, and signed overflow is undefined in C++, so the
    // limit has to be applied without first adding in int.
    Price owner = all(INT_MAX - 1);
    Lib_Market::Earn(owner, all(10));
    EXPECT_EQ(owner, all(INT_MAX));
    Price debt = all(INT_MIN + 1);
    Lib_Market::Earn(debt, all(-10));
    EXPECT_EQ(debt, all(INT_MIN));
}

TEST(LibMarket, GetPriceValueReadsTheNamedSlotOnly) {
    Price p;
    // Slots hold 11 to 66, all different and none zero, so a read of the wrong slot cannot pass
    // and 0 can only mean an unknown kind.
    for (int i = 0; i < 6; ++i) slot(p, i) = 11 * (i + 1);
    const struct {
        int kind;
        int expected;
    } cases[] = {
        {PriceKind::Lobby_So01, 11},
        {PriceKind::Lobby_So02, 22},
        {PriceKind::Lobby_So03, 33},
        {PriceKind::Area_So01, 44},
        {PriceKind::Area_So02, 55},
        {PriceKind::Area_So03, 66},
        {PriceKind::None, 0},
        {5, 0},
        {1004, 0},
        {-1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lib_Market::GetPriceValue(p, c.kind), c.expected) << c.kind;
}

}  // namespace
}  // namespace ih
