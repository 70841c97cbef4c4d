/*
 * Checks which goal BotBrain picks for a given BotView. Fresh builds a healthy starting view, and
 * the tests change a few fields of it, then compare the goal's name, target and hold distance. The
 * table cases each use a new brain, so they test a single decision. The tests after the table keep
 * one brain over many game seconds, because what it remembers between calls is what they check;
 * there ccvGameSecond has to be advanced by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/bot/BotBrain.h"
#include "game/rules/GameEnums.h"

namespace ih {
namespace {

// A car of district 1 at the start of a fight: full health, the district's starting
// ammunition and amounts, nothing open, the deciding launcher far to the east.
BotView Fresh() {
    BotView v;
    v.isInArea = true;
    v.ccvDistrictId = 1;
    v.ccvGameSecond = 100;
    v.hasCar = true;
    // Both fields get the same value, so a case that lowers only ccvHealth makes the car hurt:
    // 1400 of 7000 is a fifth.
    v.ccvHealth = v.ccvHealthMax = 7000;
    v.hasConsole = true;
    v.theAmmo = PlayerAmmoStatus(-1, 40, 15, 0, 0);
    v.theAmounts = Price().Fill_Area(300, 2, 1);
    BotUnitSeen deciding;
    deciding.ccvUnitId = 36;
    deciding.ccvUnitType = UnitType::VEHICLE;
    deciding.ccvUnitKind = UnitKind::LAUNCHER;
    deciding.ccvHealth = 500;
    deciding.isCountedForFinishGame = true;
    deciding.vecPos = glm::vec3(600, 0, 0);
    // This unit takes index 0 of lstEnemies, so enemies a test pushes later start at index 1.
    v.lstEnemies.push_back(deciding);
    return v;
}

// Leaves isCountedForFinishGame unset, unlike the unit in Fresh.
BotUnitSeen Enemy(int prmId, int prmKind, int prmHealth, glm::vec3 prmPos, bool prmInSight) {
    BotUnitSeen e;
    e.ccvUnitId = prmId;
    e.ccvUnitType = UnitType::VEHICLE;
    e.ccvUnitKind = prmKind;
    e.ccvHealth = prmHealth;
    e.vecPos = prmPos;
    e.isInSight = prmInSight;
    return e;
}

// Each gift gets the id 90, which is the target a case expects when the gift itself is to be shot.
BotUnitSeen Gift(glm::vec3 prmPos, bool prmInSight = false) {
    BotUnitSeen g;
    g.ccvUnitId = 90;
    g.ccvUnitType = UnitType::GIFTUNIT;
    g.vecPos = prmPos;
    g.isInSight = prmInSight;
    return g;
}

// Works only while the unit from Fresh is still first in the list. After lstEnemies.clear() there
// is no front element to refer to, so a case that clears the list must not call this.
BotUnitSeen& Deciding(BotView& v) {
    return v.lstEnemies.front();
}

// The last two fields have defaults, so a row may stop after the goal's name.
struct GoalCase {
    const char* what;
    std::function<void(BotView&)> change;
    const char* goal;
    int target = 0;          // the unit it shoots at (0: none)
    float holdDistance = 0;  // how close it comes to that unit (0: not checked)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's text as the parameter.
void PrintTo(const GoalCase& c, std::ostream* os) {
    *os << c.what;
}

class BotBrainGoals : public ::testing::TestWithParam<GoalCase> {};

TEST_P(BotBrainGoals, GivesTheGoalAGoodPlayerWould) {
    const GoalCase& c = GetParam();
    BotView v = Fresh();
    c.change(v);
    // A new brain for each case: no retreat or given-up target carries over from another row.
    BotBrain brain;
    const BotGoal g = brain.DecideGoal(v);
    EXPECT_EQ(g.stName, c.goal) << c.what;
    // A goal without a target counts as 0, so a row that names no target also checks that the bot
    // shoots at nothing.
    EXPECT_EQ(g.hasTarget ? g.theTarget.ccvUnitId : 0, c.target) << c.what;
    if (c.holdDistance > 0) {
        EXPECT_FLOAT_EQ(g.ccvHoldDistance, c.holdDistance) << c.what;
    }
}

// Each row changes the view from Fresh and gives the expected goal, then, where they matter, the
// target's id and the hold distance.
const GoalCase kGoalCases[] = {
    {"the deciding unit far off: drive to it", [](BotView&) {}, "hunt"},
    {"the deciding unit in sight within the Mad-50's reach: strike from beyond its hold",
     [](BotView& v) {
         Deciding(v).vecPos = {120, 0, 0};
         Deciding(v).isInSight = true;
     },
     "strike", 36, 90},
    {"in sight but beyond the laser with no Mad-50 left (and none to buy): drive on",
     [](BotView& v) {
         Deciding(v).vecPos = {100, 0, 0};
         Deciding(v).isInSight = true;
         v.theAmmo.valAmmo3 = 0;
         // The amount is emptied along with the ammunition so that no purchase can stand in for
         // it. The next row empties only the ammunition.
         v.theAmounts.Area_So3 = 0;
     },
     "hunt"},
    {"within the laser's reach with no Mad-50: strike from the laser's edge",
     [](BotView& v) {
         Deciding(v).vecPos = {40, 0, 0};
         Deciding(v).isInSight = true;
         v.theAmmo.valAmmo3 = 0;
     },
     "strike", 36, 38},
    {"within the laser's reach with no Mad-50 but howitzer shells: close in to where they land",
     [](BotView& v) {
         Deciding(v).vecPos = {40, 0, 0};
         Deciding(v).isInSight = true;
         v.theAmmo = PlayerAmmoStatus(-1, 40, 0, 5, 0);
     },
     "strike", 36, 15},
    {"a weak deciding unit with howitzer shells left: the laser's edge, shells are for the strong",
     [](BotView& v) {
         Deciding(v).vecPos = {40, 0, 0};
         Deciding(v).isInSight = true;
         // Same distance of 40 and the same five howitzer shells as the row above, but 120 health
         // instead of 500: the expected hold goes from 15 to 38.
         Deciding(v).ccvHealth = 120;
         v.theAmmo = PlayerAmmoStatus(-1, 40, 0, 5, 3);
     },
     "strike", 36, 38},
    {"a drone in sight that came close: fight it",
     [](BotView& v) {
         // The drone is 13 away (12 and 5 along the two axes), already inside the hold distance of
         // 22.
         v.lstEnemies.push_back(Enemy(5, UnitKind::DRONE, 30, {12, 0, 5}, true));
     },
     "attack", 5, 22},
    {"a launcher in sight that does not shoot: pass it by",
     [](BotView& v) {
         v.lstEnemies.push_back(Enemy(7, UnitKind::LAUNCHER, 120, {30, 0, 10}, true));
     },
     "hunt"},
    {"the same launcher while the car is under fire: fight back",
     [](BotView& v) {
         v.lstEnemies.push_back(Enemy(7, UnitKind::LAUNCHER, 120, {30, 0, 10}, true));
         v.isUnderFire = true;
     },
     "attack", 7, 38},
    {"a drone close by behind a wall: not fought",
     [](BotView& v) {
         v.lstEnemies.push_back(Enemy(5, UnitKind::DRONE, 30, {12, 0, 5}, false));
     },
     "hunt"},
    {"hurt and able to pay a repair while keeping the revive reserve: the market",
     [](BotView& v) { v.ccvHealth = 1400; }, "market"},
    {"hurt, the market out of reach of its amounts, a gift near: retreat to it",
     [](BotView& v) {
         v.ccvHealth = 1400;
         v.theAmounts = Price().Fill_Area(200, 0, 0);
         v.lstGifts.push_back(Gift({50, 0, -20}));
     },
     "retreat"},
    {"retreating to a gift in sight: it shoots the gift open",
     [](BotView& v) {
         v.ccvHealth = 1400;
         v.theAmounts = Price().Fill_Area(200, 0, 0);
         v.lstGifts.push_back(Gift({50, 0, -20}, true));
     },
     "retreat", 90, 12},
    {"retreating, it still shoots what comes for it",
     [](BotView& v) {
         v.ccvHealth = 1400;
         v.theAmounts = Price().Fill_Area(200, 0, 0);
         v.lstGifts.push_back(Gift({50, 0, -20}));
         // The gift is not in sight here, so the drone is the target while the goal stays the
         // retreat. The hold distance is left unchecked.
         v.lstEnemies.push_back(Enemy(5, UnitKind::DRONE, 30, {10, 0, 0}, true));
     },
     "retreat", 5},
    {"hurt with nothing to heal at within reach: fight on, no dead end",
     [](BotView& v) {
         // Health is lower than in the retreat rows, yet the only gift is 300 away, so the bot is
         // expected to go on hunting.
         v.ccvHealth = 700;
         v.theAmounts = Price().Fill_Area(200, 0, 0);
         v.lstGifts.push_back(Gift({-300, 0, 0}));
     },
     "hunt"},
    {"a gift on the way while a gift's worth of health is missing: take it",
     [](BotView& v) {
         v.ccvHealth = 6500;
         v.lstGifts.push_back(Gift({20, 0, 0}));
     },
     "gift"},
    {"a gift in sight while a gift's worth of health is missing: shoot it open",
     [](BotView& v) {
         v.ccvHealth = 6500;
         v.lstGifts.push_back(Gift({20, 0, 0}, true));
     },
     "gift", 90, 12},
    {"a gift on the way at nearly full health: drive on",
     [](BotView& v) {
         // Only 100 health is missing here, against 500 in the two rows above, where the same gift
         // is taken.
         v.ccvHealth = 6900;
         v.lstGifts.push_back(Gift({20, 0, 0}));
     },
     "hunt"},
    {"a ready capsule match while a deciding unit is left: not taken",
     [](BotView& v) {
         v.lstReadyMatches.push_back({30, 0, 0});
     },
     "hunt"},
    {"a running mission line while a deciding unit is left: the deciding unit first",
     [](BotView& v) {
         v.lstMissionCentres.push_back({-50, 0, 40});
     },
     "hunt"},
    {"nothing on screen decides, a mission line runs: go for it",
     [](BotView& v) {
         // Removes the deciding unit as well; with it left in the list, the row above expects
         // "hunt" for the same mission centre.
         v.lstEnemies.clear();
         v.lstMissionCentres.push_back({-50, 0, 40});
     },
     "mission"},
    {"won: the next game",
     [](BotView& v) {
         v.isFightResultShown = true;
         v.ccvFightResult = FightResult::WIN;
     },
     "next"},
    {"lost: revive",
     [](BotView& v) {
         v.isFightResultShown = true;
         v.ccvFightResult = FightResult::LOST;
     },
     "revive"},
    {"the car is gone: wait", [](BotView& v) { v.hasCar = false; }, "wait"},
    {"a menu a person opened: wait for them", [](BotView& v) { v.isMenuShown = true; }, "menu"},
};

INSTANTIATE_TEST_SUITE_P(Snapshots, BotBrainGoals, ::testing::ValuesIn(kGoalCases));

// The car that starts to retreat keeps at it until it is half healed, then fights again.
TEST(BotBrain, RetreatsWhenHurtUntilHalfHealed) {
    // One brain for all the steps: at 3000 and 3400 health it must remember that it is retreating.
    BotBrain brain;
    BotView v = Fresh();
    v.theAmounts = Price().Fill_Area(200, 0, 0);
    v.lstGifts.push_back(Gift({50, 0, -20}));
    // Half of 7000 is 3500, so 3400 still retreats and 3600 hunts again.
    const std::vector<std::pair<int, const char*>> steps = {
        {6000, "hunt"}, {2000, "retreat"}, {3000, "retreat"}, {3400, "retreat"}, {3600, "hunt"}};
    for (const auto& [health, goal] : steps) {
        v.ccvHealth = health;
        v.ccvGameSecond += 1;
        EXPECT_EQ(brain.DecideGoal(v).stName, goal) << "health " << health;
    }
}

// A retreat to gifts that heal nothing (taken by the time the car gets there, or out of its
// way) is given up after a minute, and the car fights on instead of circling for ever.
TEST(BotBrain, GivesUpARetreatThatHealsNothing) {
    BotBrain brain;
    BotView v = Fresh();
    v.ccvHealth = 1400;
    v.theAmounts = Price().Fill_Area(200, 0, 0);
    v.lstGifts.push_back(Gift({50, 0, -20}));
    // The decisions fall on game seconds 100 to 159. The one after the loop is at 160, sixty
    // seconds after the retreat began.
    for (int s = 0; s < 60; ++s, ++v.ccvGameSecond)
        EXPECT_EQ(brain.DecideGoal(v).stName, "retreat");
    EXPECT_EQ(brain.DecideGoal(v).stName, "hunt");
    // A retreat that heals goes on.
    BotBrain healing;
    v.ccvHealth = 1400;
    // Health climbs from 1400 to 1795 at the last check, far below half, so the retreat outlasts
    // the minute because of the healing and not because it is over.
    for (int s = 0; s < 80; ++s, ++v.ccvGameSecond, v.ccvHealth += 5)
        EXPECT_EQ(healing.DecideGoal(v).stName, "retreat") << s;
}

// Two drones fought in turn, neither ever losing health (out of the guns' line), are each given
// up in the end: the seconds spent on each add up across the turns.
TEST(BotBrain, GivesUpTargetsTakenInTurnThatNeverLoseHealth) {
    BotBrain brain;
    BotView v = Fresh();
    v.lstEnemies.push_back(Enemy(5, UnitKind::DRONE, 30, {12, 0, 0}, true));
    v.lstEnemies.push_back(Enemy(6, UnitKind::DRONE, 30, {-14, 0, 0}, true));
    // Each drone is the nearer one for 40 of the 80 seconds, in turns of ten, and the health of
    // both stays at 30.
    for (int s = 0; s < 80; ++s, ++v.ccvGameSecond) {
        // Every ten seconds the other one is the nearer.
        const bool isFirst = (s / 10) % 2 == 0;
        v.lstEnemies[1].vecPos.x = isFirst ? 12.0f : 10.0f;
        v.lstEnemies[2].vecPos.x = isFirst ? -14.0f : -8.0f;
        // The goal is not checked here, so the test does not fix the second at which either drone
        // is given up.
        brain.DecideGoal(v);
    }
    // Both drones are still in sight and close, at 10 and -8, so "hunt" means that neither is
    // taken as a target any more.
    EXPECT_EQ(brain.DecideGoal(v).stName, "hunt");
}

// A place it gets no nearer to is given up for a while, the fights in between not counted.
TEST(BotBrain, GivesUpAPlaceItGetsNoNearerTo) {
    BotBrain brain;
    BotView v = Fresh();
    v.lstEnemies.clear();
    v.lstMissionCentres = {{200, 0, 0}, {-200, 0, 0}};
    // This test calls Decide and reads the point it heads for. Nothing else in the view changes,
    // so the car gets no nearer to the place.
    for (int s = 0; s < 20; ++s, ++v.ccvGameSecond) EXPECT_EQ(brain.Decide(v).vecPoint.x, 200.0f);
    // A long fight elsewhere: the seconds are not held against the place.
    v.ccvGameSecond += 300;
    // Thirty decisions have now gone to the first place. Had the 300 skipped seconds counted, it
    // would be given up already and these checks would fail.
    for (int s = 0; s < 10; ++s, ++v.ccvGameSecond) EXPECT_EQ(brain.Decide(v).vecPoint.x, 200.0f);
    // Unchecked on purpose: the switch to the other place may come at any of these ten seconds,
    // but must have happened by the next call.
    for (int s = 0; s < 10; ++s, ++v.ccvGameSecond) brain.Decide(v);
    EXPECT_EQ(brain.Decide(v).vecPoint.x, -200.0f);
}

}  // namespace
}  // namespace ih
