// The district registry: build order, the race that holds each district, the next district
// after a win, and fresh districts at every reset.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "tests/game_test.h"

namespace ih {
namespace {

// Checks how the registry turns preferences and the player's record into a set of districts.
// ResetComp reads both and builds the districts, so a test sets its inputs first, resets, and then
// looks at dictDistricts or asks for single districts. The fixture prepares the preference items
// but does not reset the registry, which leaves the empty state open to testing.
class Registry : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        AppCore::thePC_PlayerPrefs->InitComp();
    }

    // Changes the item's current value directly; the registry takes it up at the next ResetComp.
    // The items must exist already, which is why SetUp initialises the preferences.
    void SetMyDistricts(const std::string& value) {
        AppCore::thePC_PlayerPrefs->Get_PreItemStr("MyDistricts")->curValue = value;
    }
    // user_ owns the record and AppCore::theUser merely refers to it, so it is a member of the
    // fixture: a local would be gone before ResetComp reads it.
    void SetPlayerRace(int raceId) {
        user_ = std::make_unique<User>(raceId);
        user_->RaceId = raceId;
        AppCore::theUser = user_.get();
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, d] : AppCore::thePC_Districts->dictDistricts) ids.push_back(id);
        return ids;
    }

  private:
    std::unique_ptr<User> user_;
};

TEST_F(Registry, BuildsTheEightDistrictsInOrder) {
    EXPECT_TRUE(AppCore::thePC_Districts->dictDistricts.empty());
    AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 901, 902, 903, 931, 932}));
    for (const auto& [id, d] : AppCore::thePC_Districts->dictDistricts) {
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->ccvDistrictId, id);
        EXPECT_EQ(d->ccvFieldTypeId, 1);
        EXPECT_EQ(d->ccvTerrainLevel, id);
        EXPECT_EQ(AppCore::thePC_Districts->Get_District(id), d);
    }
    // Asking for an id that was not built gives null.
    EXPECT_EQ(AppCore::thePC_Districts->Get_District(4), nullptr);
    EXPECT_EQ(AppCore::thePC_Districts->ccvFieldTypeId, 1);
}

TEST_F(Registry, NextDistrictForEveryId) {
    AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
    // The main districts run in a ring, 1 to 2 to 3 and back to 1. The 900 ids and ids with no
    // district lead to 1 as well.
    const std::map<int, int> expected{{0, 1},   {1, 2},   {2, 3},   {3, 1}, {901, 1}, {902, 1},
                                      {903, 1}, {931, 1}, {932, 1}, {7, 1}, {-1, 1}};
    for (const auto& [id, next] : expected)
        EXPECT_EQ(AppCore::thePC_Districts->getNextDistrictId(id), next) << "after " << id;
}

TEST_F(Registry, NextDistrictOfAnEmptyRegistryIsOne) {
    // No reset has run here, so district 2 does not exist and the answer falls back to 1, where a
    // full registry would give 2.
    EXPECT_EQ(AppCore::thePC_Districts->getNextDistrictId(1), 1);
}

struct RaceCase {
    std::string myDistricts;
    int playerRace;            // 0: no player record
    // Names just the exceptions; the remaining districts are checked against other, so a district
    // held by the wrong race fails wherever it is.
    std::map<int, int> races;  // district id -> expected race; every other district gets `other`
    int other;
};

class RaceChoice : public Registry, public testing::WithParamInterface<RaceCase> {};

TEST_P(RaceChoice, FromMyDistricts) {
    const RaceCase& c = GetParam();
    SetMyDistricts(c.myDistricts);
    // This has to come before the reset, because the races are settled while the districts are
    // built.
    if (c.playerRace) SetPlayerRace(c.playerRace);
    AppCore::thePC_Districts->ResetComp(SceneType::AREA);
    for (const auto& [id, d] : AppCore::thePC_Districts->dictDistricts) {
        const auto it = c.races.find(id);
        EXPECT_EQ(d->ccvRaceId, it == c.races.end() ? c.other : it->second) << "district " << id;
    }
}

// With "2;3" and player race 2, districts 2 and 3 go to race 2 and the other six to race 1. A
// player of race 1 faces race 2 instead, and a player of race 3 faces race 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceChoice,
    testing::Values(RaceCase{"", 0, {}, 1}, RaceCase{"", 2, {}, 1},
                    RaceCase{"2;3", 2, {{2, 2}, {3, 2}}, 1},
                    RaceCase{"12", 2, {}, 1},  // whole elements only: neither 1 nor 2
                    RaceCase{"", 1, {}, 2},    // the default enemy of race 1 is race 2
                    RaceCase{"1;932", 1, {{1, 1}, {932, 1}}, 2},
                    RaceCase{"901", 3, {{901, 3}}, 1}));

TEST_F(Registry, KeepsTheSplitPreference) {
    SetMyDistricts("2;3");
    AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
    EXPECT_EQ(AppCore::thePC_Districts->arrMyDistricts, (std::vector<std::string>{"2", "3"}));
    SetMyDistricts("");
    AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
    EXPECT_EQ(AppCore::thePC_Districts->arrMyDistricts, (std::vector<std::string>{""}));
}

TEST_F(Registry, EveryResetBuildsFreshDistricts) {
    PrsCore_Districts& reg = *AppCore::thePC_Districts;
    reg.ResetComp(SceneType::MAIN);
    // This shared pointer keeps the old district alive once the registry lets go of it, as a
    // running area would need.
    std::shared_ptr<District> held = reg.Get_District(3);
    held->AddPortal(-1);  // the area changes its own district
    reg.ResetComp(SceneType::AREA);
    ASSERT_EQ(reg.dictDistricts.size(), 8u);
    // The new district 3 is a different object, so the portal added to the held one does not show
    // up in it.
    EXPECT_NE(reg.Get_District(3), held);
    EXPECT_TRUE(reg.Get_District(3)->lstDisPropPortals.empty());
    EXPECT_EQ(held->lstDisPropPortals.size(), 1u);  // still alive and unchanged by the reset
    EXPECT_EQ(held->ccvDistrictId, 3);
}

TEST_F(Registry, AnotherFieldTypeHasNoDistricts) {
    // Set before the reset, which then builds nothing; asking Fill_District for an unknown id
    // gives null.
    AppCore::thePC_PlayerPrefs->Get_PreItemInt("FieldTypeId")->curValue = 2;
    eng::log::setStderrLevel(eng::log::Level::Error);
    AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
    EXPECT_TRUE(AppCore::thePC_Districts->dictDistricts.empty());
    EXPECT_EQ(AppCore::thePC_Districts->Fill_District(1, 77), nullptr);
    // None of the checks above ends the test early, so the log level is put back even when one
    // fails.
    eng::log::setStderrLevel(eng::log::Level::Info);
}

}  // namespace
}  // namespace ih
