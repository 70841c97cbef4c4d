// Every game-second mark a service keeps for its area starts over with the next area: the
// clock of a new district starts at 0 (or where its save left it), so a mark left from the
// last district would hold its auto-save, its revive points and its checks back for as many
// seconds as the last district ran.

#include <functional>
#include <string>
#include <vector>

#include "game/core/PrsCore_ScnMain.h"
#include "game/districts/DisPropRevivePoint.h"
#include "game/districts/District.h"
#include "game/events/PrsCore_GiftEvents.h"
#include "game/events/PrsCore_MatchEnergy.h"
#include "game/events/PrsCore_Patrol.h"
#include "game/events/PrsCore_Portal.h"
#include "game/events/PrsCore_Revive.h"
#include "game/races/PrsCore_Ai.h"
#include "game/rules/GameEnums.h"
#include "tests/game/core/fight_fixture.h"

namespace {

using ih::AppCore;
using ih::FightResult;

// A save of district 1 far into its play, as a long evening leaves it.
constexpr int64_t kResumedSecond = 300;

class AreaMarks : public fighttest::FightFixture {
  protected:
    static ih::PrsCore_ScnArea* area() { return AppCore::thePC_ScnArea; }
    static void saveDistrictOneAt(int64_t prmSecond) {
        eng::StoreBatch b;
        b.setInt("DistrictId", 1);
        b.setInt("DistrictSaved", 1);
        b.setString("LAVSecond", std::to_string(prmSecond));
        eng::prefsStore().commit(b);
    }
    // Next Game, as the dialog's button does; true once the next area runs.
    bool openTheNextDistrict() {
        const int opened = area()->ccvAreasOpened;
        AppCore::thePC_ScnMain->OpenMain();
        runUntil([&] { return area()->ccvAreasOpened > opened && car(); });
        return area()->ccvAreasOpened > opened;
    }
};

// The list of every per-area mark of the services (and of the races they reset).
struct Mark {
    const char* name;
    std::function<int64_t&()> field;
};

ih::Race& raceOf(int prmRaceId) {
    return *AppCore::thePC_Races->get_Race_By_RaceId(prmRaceId);
}

std::vector<Mark> serviceMarks() {
    return {
        {"PrsCore_ScnArea::tmcSave", []() -> int64_t& { return AppCore::thePC_ScnArea->tmcSave; }},
        {"PrsCore_ScnArea::tmcFinishFight",
         []() -> int64_t& { return AppCore::thePC_ScnArea->tmcFinishFight; }},
        {"PrsCore_Revive::tmcLastCheck",
         []() -> int64_t& { return AppCore::thePC_Revive->tmcLastCheck; }},
        {"PrsCore_Patrol::tmcLastCheck",
         []() -> int64_t& { return AppCore::thePC_Patrol->tmcLastCheck; }},
        {"PrsCore_Portal::tmcLastCheck",
         []() -> int64_t& { return AppCore::thePC_Portal->tmcLastCheck; }},
        {"PrsCore_MatchEnergy::tmcCheckMathes",
         []() -> int64_t& { return AppCore::thePC_MatchEnergy->tmcCheckMathes; }},
        {"PrsCore_GiftEvents::tmcCheckEvents",
         []() -> int64_t& { return AppCore::thePC_GiftEvents->tmcCheckEvents; }},
        {"PrsCore_Ai::tmcCheckVehiclesMain",
         []() -> int64_t& { return AppCore::thePC_Ai->tmcCheckVehiclesMain; }},
        {"PrsCore_Ai::tmcCheckRaceMain",
         []() -> int64_t& { return AppCore::thePC_Ai->tmcCheckRaceMain; }},
        {"Race 1 tmcDecide", []() -> int64_t& { return raceOf(1).tmcDecide; }},
        {"Race 1 tmcHarvest", []() -> int64_t& { return raceOf(1).tmcHarvest; }},
        {"Race 2 tmcDecide", []() -> int64_t& { return raceOf(2).tmcDecide; }},
        {"Race 2 tmcHarvest", []() -> int64_t& { return raceOf(2).tmcHarvest; }},
    };
}

TEST_F(AreaMarks, EveryMarkStartsOverWithTheNextArea) {
    start(903);
    runTo(1.0);
    // Marks as a district leaves them after a long play.
    for (const Mark& m : serviceMarks()) m.field() = 5000;
    winTheFight();
    ASSERT_EQ(area()->ccvFightResult, FightResult::WIN);
    ASSERT_TRUE(openTheNextDistrict());
    const int64_t now = AppCore::getSecond();
    for (const Mark& m : serviceMarks()) {
        EXPECT_GE(m.field(), 0) << m.name;
        EXPECT_LE(m.field(), now) << m.name << " is still a mark of the last area";
    }
}

TEST_F(AreaMarks, AfterAWinTheNextDistrictSavesAndReachesRevivePointsAtOnce) {
    saveDistrictOneAt(kResumedSecond);
    start(std::nullopt);
    ASSERT_TRUE(area()->ccvIsLoadFromPlayerPrefs);
    runTo(2.0);
    ASSERT_GE(AppCore::getSecond(), kResumedSecond);
    // The saved district was won at that second (as the developer menu's Win Game ends it).
    area()->FinishFight(race(1));
    ASSERT_EQ(area()->ccvFightResult, FightResult::WIN);
    EXPECT_EQ(prefInt("DistrictId"), 2);
    EXPECT_EQ(prefInt("DistrictSaved"), 0);

    ASSERT_TRUE(openTheNextDistrict());
    ASSERT_EQ(area()->theDistrict->ccvDistrictId, 2);
    EXPECT_LT(AppCore::getSecond(), 2) << "a fresh district's clock starts at 0";
    // The auto-save of the new district runs every 6 game seconds from its start.
    const double entered = driver.seconds();
    runTo(entered + 8.0);
    eng::StoreValues saved = eng::prefsStore().readAll();
    EXPECT_EQ(saved.getInt("DistrictSaved"), 1);
    EXPECT_EQ(saved.getInt("DistrictId"), 2);
    EXPECT_GE(std::stoll(saved.getString("LAVSecond").value_or("0")), 6);

    // Driven to the next revive point: it is reached at the next check, and saved.
    const auto& points = area()->theDistrict->lstDisPropRevivePoints;
    ASSERT_GE(points.size(), 2u);
    ih::PrsCore_ScnArea::SetUnitPos(car(), points[1]->vecPos, 90.0f);
    runTo(entered + 12.0);
    EXPECT_EQ(AppCore::theUser->ccvDisPropRevivePointIndex, 1);
    saved = eng::prefsStore().readAll();
    EXPECT_EQ(saved.getInt("LAVRevivePointIndex"), 1);
}

}  // namespace
