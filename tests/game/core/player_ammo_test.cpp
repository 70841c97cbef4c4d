// The player's ammunition in the player's record: the slots' caps, what gifts and purchases
// add, the shots counted, and what the area's observers are told.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/core/AreaEvents.h"
#include "game/core/PlayerAmmo.h"
#include "game/rules/GameEnums.h"
#include "tests/game_test.h"

namespace {

using ih::AmmoKind;
using ih::PlayerAmmoStatus;

class PlayerAmmoTest : public ihtest::GameTest {};

// Records each notice as a (slot, added) pair in the order received. Constructing it is enough to
// be told of changes; the test makes no separate registration.
struct Changes : ih::AreaObserver {
    void OnPlayerAmmoChanged(int prmSlot, int prmAdded) override {
        lst.emplace_back(prmSlot, prmAdded);
    }
    std::vector<std::pair<int, int>> lst;
};

TEST_F(PlayerAmmoTest, SlotsStartAsTheConsoleShowsThemAndHoldToTheirCaps) {
    ih::PlayerAmmo ammo;
    EXPECT_EQ(ammo.Get_PlayerAmmoStatus(), PlayerAmmoStatus(-1, 0, 0, -1, -1));
    struct Case {
        int slot, set, want;
    };
    // Slot 2 holds at most 35 and slot 3 at most 12, so 50 becomes 35 and 13 becomes 12. Slots 0
    // and 6 do not exist: setting them is ignored and they read 0.
    for (const Case& c : {Case{2, 50, 35}, Case{3, 13, 12}, Case{3, 12, 12}, Case{1, 400, 400},
                          Case{4, 99, 99}, Case{6, 5, 0}, Case{0, 5, 0}}) {
        ammo.Set_Count(c.slot, c.set);
        EXPECT_EQ(ammo.Get_Count(c.slot), c.want) << c.slot << " " << c.set;
    }
}

TEST_F(PlayerAmmoTest, GiftsAddToEverySlotOfTheKindAndShotsCountDownOnlyLimitedSlots) {
    ih::PlayerAmmo ammo;
    // MISSILE_01 sits in slot 2, one short of its cap, and MISSILE_02 fills slot 3. The laser's -1
    // means unlimited and does not count as full.
    ammo.InitCounts(PlayerAmmoStatus(-1, 34, 12, -1, 0));
    EXPECT_FALSE(ammo.IsCountFull(AmmoKind::MISSILE_01));
    EXPECT_TRUE(ammo.IsCountFull(AmmoKind::MISSILE_02));
    EXPECT_FALSE(ammo.IsCountFull(AmmoKind::LASER_01));
    ammo.AddToCount(AmmoKind::MISSILE_01, 10);  // capped at 35
    ammo.AddToCount(AmmoKind::MISSILE_04, 2);   // an unlimited -1 becomes a limited 1
    ammo.AddToCount(AmmoKind::MISSILE_03, 5);   // no slot holds it
    EXPECT_EQ(ammo.Get_PlayerAmmoStatus(), PlayerAmmoStatus(-1, 35, 12, 1, 0));
    // Slot 1 stays at -1 because unlimited ammunition is not counted down, while slots 2 to 4 each
    // lose one: 35 to 34, 12 to 11 and 1 to 0.
    for (int slot = 1; slot <= 5; ++slot) ammo.Count_Shot(slot);
    EXPECT_EQ(ammo.Get_PlayerAmmoStatus(), PlayerAmmoStatus(-1, 34, 11, 0, -1));
    EXPECT_TRUE(ammo.isAmmoExist(1));
    EXPECT_FALSE(ammo.isAmmoExist(4));
    EXPECT_TRUE(ammo.isAmmoExist(5));
}

TEST_F(PlayerAmmoTest, EveryChangeIsPublishedWithWhatWasAdded) {
    ih::PlayerAmmo ammo;
    Changes seen;
    ammo.InitCounts(PlayerAmmoStatus(-1, 3, 0, 0, 0));
    ammo.AddToCount(AmmoKind::MISSILE_05, 4);
    ammo.Count_Shot(2);
    ammo.Count_Shot(1);  // the laser counts nothing and says nothing
    // InitCounts reports the five slots in order with 0 added, the gift reports its 4, and the
    // shot from slot 2 reports 0, since nothing was gained.
    EXPECT_EQ(seen.lst, (std::vector<std::pair<int, int>>{
                            {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 4}, {2, 0}}));
}

}  // namespace
