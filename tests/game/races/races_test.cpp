// Races: the AI clock, colours, and the area set-up fresh from a district or from the save.

#include <cmath>

#include "RacesFixture.h"
#include "engine/scene/euler.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/races/PrsCore_Ai.h"
#include "game/units/MbvVehicle.h"

namespace unittest {
namespace {

using ih::UnitKindDetail;

// Checks when the races decide, how race colours are looked up, and what an area holds after its
// set-up, either fresh from a district or from saved values. Tests put preferences in place first,
// then call open, which hands over a district and runs the races' set-up; the results are read
// through race, user and units. That state is shared through the AppCore components, so a test
// that needs a second, independent area calls SetUp again before writing its preferences. Most
// set-up tests build on one small hand-made district whose unit counts can be worked out by hand.
class Races : public RacesFixture {
  protected:
    // Writes the current value straight into the preference item, so the next set-up reads it as
    // if an earlier session had left it. The result is dereferenced unchecked, so k has to name an
    // item the preferences know.
    void setInt(const char* k, int v) {
        ih::AppCore::thePC_PlayerPrefs->Get_PreItemInt(k)->curValue = v;
    }
    void setStr(const char* k, const std::string& v) {
        ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr(k)->curValue = v;
    }
    // Opens the district for the set-up without loading a scene.
    void open(std::shared_ptr<ih::District> d, bool fromSave) {
        // The district and the load flag go in before ResetComp, because the set-up it runs
        // depends on both. Set afterwards, they would come too late for the units and amounts just
        // created.
        auto* a = ih::AppCore::thePC_ScnArea;
        a->theDistrict = std::move(d);
        a->ccvIsLoadFromPlayerPrefs = fromSave;
        ih::AppCore::thePC_Races->ResetComp(ih::SceneType::AREA);
    }
    // Gives the heading in degrees from 0 up to 360, measured from +z towards +x. Forward +x gives
    // atan2(1, 0) = 90; forward -x gives -90, which becomes 270. Wrapping the negatives lets tests
    // compare with the angles the districts and saves use.
    static float yaw(const ih::MbvUnit* u) {
        const glm::vec3 f = u->transform().forward();
        float deg = glm::degrees(std::atan2(f.x, f.z));
        return deg < 0 ? deg + 360.0f : deg;
    }
    ih::PrsCore_Races& races() { return *ih::AppCore::thePC_Races; }
};

TEST_F(Races, TheFirstPassStartsTheClocksAndRacesDecideEveryTwoSeconds) {
    ih::PrsCore_Ai& ai = *ih::AppCore::thePC_Ai;
    ai.ResetComp(ih::SceneType::AREA);
    std::vector<int> decisions;
    // Each pass moves the time to s and runs the AI timer once, so decisions[s] is the running
    // total after second s, not the number made in that second.
    for (int64_t s = 0; s <= 6; ++s) {
        second(s);
        ai.timerCheck_Ai();
        decisions.push_back(races().ccvDecideCount);
    }
    // Second 0: the clock waits; 1: every race's clock starts; 3 and 5: both races decide.
    EXPECT_EQ(decisions, (std::vector<int>{0, 0, 0, 2, 2, 4, 4}));
    // The clock holds the second of the last decision: both races decided at 5, and the pass at 6
    // came too early to move it.
    EXPECT_EQ(race(1).tmcDecide, 5);
}

TEST_F(Races, ARaceWhoseClockStartsHoldsBackTheRacesAfterIt) {
    second(10);
    // Zero marks a clock that has not started. Race 2 last decided at 5 and at second 10 is well
    // past its two seconds, so only race 1's start can be what holds it back.
    race(1).tmcDecide = 0;
    race(2).tmcDecide = 5;
    races().Ai_Main_Races();
    EXPECT_EQ(races().ccvDecideCount, 0);
    // Race 2's clock moves to 10 even though it made no decision, so it has to wait its full
    // interval again.
    EXPECT_EQ(race(2).tmcDecide, 10);
}

TEST_F(Races, ColoursByCode) {
    EXPECT_EQ(race(2).GetColor(ih::ColorRaceCode::REALM_GRID), glm::vec4(0, 0.2f, 1, 1));
    EXPECT_EQ(race(1).GetColor(ih::ColorRaceCode::RACE_LABEL_1), glm::vec4(1, 0.6f, 0.6f, 1));
    // An unknown code gives a fully transparent black instead of failing, and an unknown race id
    // gives null, which callers have to expect.
    EXPECT_EQ(race(1).GetColor(999), glm::vec4(0.0f));
    EXPECT_EQ(races().get_Race_By_RaceId(3), nullptr);
    EXPECT_EQ(user->myRace, &race(2));
}

// Builds a district small enough to count by hand. The player's record has a car and a line with
// one drone; the enemy's has a hive, a pack of two drones and a line with a garrison of three.
// Both lines have a HIVE_01 centre. The enemy line lies at the same place as the enemy hive, 30,
// 30, and the expected counts show that this adds no second hive.
std::shared_ptr<ih::District> smallDistrict(int id) {
    auto d = std::make_shared<ih::District>();
    d->ccvDistrictId = id;
    d->ccvPlayerStrength = 900;
    d->myDisPropRace.theSouCur_Area = ih::Price().Fill_Area(40, 0, 0);
    d->myDisPropRace.AddUnit(UnitKindDetail::CAR_01, true, 0, 0, glm::quat(1, 0, 0, 0), true);
    d->enDisPropRace.AddUnit(UnitKindDetail::HIVE_01, false, 30, 30, glm::quat(1, 0, 0, 0), true);
    d->enDisPropRace.AddPack(1, UnitKindDetail::DRONE_01, 2, 0, {-30, 0, 30});
    auto line = d->enDisPropRace.AddMissionLine(1, ih::MissionLineType::HIVE, {30, 0, 30}, 10,
                                                UnitKindDetail::HIVE_01, true, false, false, false,
                                                false, 5, 0, ih::Price(), nullptr);
    d->enDisPropRace.AddMissionPoint(*line, ih::MissionPointType::CREATE, 5, 0, -1,
                                     UnitKindDetail::DRONE_04, 3, 5, 0);
    auto line2 = d->myDisPropRace.AddMissionLine(2, ih::MissionLineType::DEFEND_UNIT, {0, 0, 30},
                                                 10, UnitKindDetail::HIVE_01, true, false, false,
                                                 false, false, 5, 0, ih::Price(), nullptr);
    d->myDisPropRace.AddMissionPoint(*line2, ih::MissionPointType::CREATE, 0, 0, -1,
                                     UnitKindDetail::DRONE_01, 1, 5, 0);
    return d;
}

TEST_F(Races, AFreshStartCreatesEveryUnitAndFocusesThePlayersCar) {
    auto d = smallDistrict(1);
    // Passing d by value keeps the test's own reference alive, so the records can still be
    // inspected after the set-up has worked on them.
    open(d, false);
    ASSERT_TRUE(user->isFocused());
    ih::MbvVehicle* car = user->scrVehicle.get();
    EXPECT_EQ(car->ccvUnitKindDetailId, UnitKindDetail::CAR_01);
    EXPECT_TRUE(car->bhpFocus.isFocused);
    // In district 1 the district's strength of 900 becomes both the car's health and its maximum.
    EXPECT_EQ(car->ccvHealth, 900);
    EXPECT_EQ(car->ccvHealthMax, 900);
    EXPECT_EQ(user->ccvPlayerStrength, 900);
    EXPECT_TRUE(race(2).ccvIsFocusedToVehicle);
    // Enemy: hive, three garrison drones, two pack drones, and the centre of the player
    // record's line (a centre unit always belongs to the default enemy); player: the car and
    // one drone.
    EXPECT_EQ(race(1).ccvVehicleCount, 7);
    EXPECT_EQ(race(1).ccvCountableCount, 1);
    EXPECT_EQ(race(2).ccvVehicleCount, 2);
    EXPECT_EQ(race(2).ccvCountableCount, 1);
    // The line's own record remembers how many start units it made, here the full garrison of
    // three, and is then marked complete.
    EXPECT_EQ(d->enDisPropRace.lstDisPropMissionLines[0]->ccvGenCur, 3);
    EXPECT_TRUE(d->enDisPropRace.lstDisPropMissionLines[0]->isAllStartUnitsOk);
    // Pack units face 270; garrison units face 270 for race 1 and 90 for race 2.
    for (ih::MbvUnit* u : units().Get_Units()) {
        if (u->ccvUnitKindDetailId == UnitKindDetail::DRONE_04) {
            EXPECT_NEAR(yaw(u), 270.0f, 0.01f);
        }
        if (u->ccvUnitKindDetailId == UnitKindDetail::DRONE_01) {
            EXPECT_NEAR(yaw(u), u->ccvRaceId == 1 ? 270.0f : 90.0f, 0.01f);
        }
    }
    // The race spends from the district record's very amounts.
    race(2).theSouCur_Area->Area_So1 -= 15;
    EXPECT_EQ(d->myDisPropRace.theSouCur_Area.Area_So1, 25);
}

TEST_F(Races, TheAmmunitionIsThePlayersRecordAndTheSaveWritesItWithoutAnInterface) {
    // No interface in this area: the counts live in the player's record all the same.
    const ih::PlayerAmmoStatus saved(-1, 7, 2, 1, 0);
    setStr("LAVPlayerAmmoStatus",
           ih::PrsCore_PlayerPrefs::Convert_PlayerAmmoStatus_To_Prefs(saved));
    setStr("LAVPlayerStrength", ih::PrsCore_PlayerPrefs::Convert_PlayerStrength_To_Prefs(1500));
    open(smallDistrict(2), false);
    ih::PlayerAmmo& ammo = user->thePlayerAmmo;
    EXPECT_EQ(ammo.Get_PlayerAmmoStatus(), saved);
    // One shot takes the second count from 7 to 6, and the pick-up takes the last from 0 to 3. The
    // other values, including the -1, have to come through the save unchanged.
    ammo.Count_Shot(2);
    ammo.AddToCount(ih::AmmoKind::MISSILE_05, 3);
    ih::AppCore::thePC_ScnArea->SaveArea_For_NotFinished();
    EXPECT_EQ(ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr("LAVPlayerAmmoStatus")->curValue,
              ih::PrsCore_PlayerPrefs::Convert_PlayerAmmoStatus_To_Prefs({-1, 6, 2, 1, 3}));
}

TEST_F(Races, ArrivingInALaterDistrictKeepsTheSavedStrengthAndAmounts) {
    setStr("LAVPlayerAmmoStatus", ih::PrsCore_PlayerPrefs::Convert_PlayerAmmoStatus_To_Prefs({}));
    setStr("LAVPlayerStrength", ih::PrsCore_PlayerPrefs::Convert_PlayerStrength_To_Prefs(1500));
    setStr("LAVMyPriceCur",
           ih::PrsCore_PlayerPrefs::Convert_Price_To_Pref(ih::Price().Fill_Area(7, 8, 9)));
    // Guards the test's premise: the set-up keeps earlier strength and amounts only when the
    // player's info counts as saved. Otherwise the district's own 900 and 40, 0, 0 would be the
    // expected values.
    ASSERT_TRUE(ih::AppCore::thePC_PlayerPrefs->IsPlayerInfoSaved());
    open(smallDistrict(2), false);
    EXPECT_EQ(user->scrVehicle->ccvHealthMax, 1500);
    EXPECT_EQ(user->ccvPlayerStrength, 1500);
    EXPECT_EQ(race(2).theSouCur_Area->Area_So2, 8);

    // District 1 always takes its own strength.
    SetUp();
    setStr("LAVPlayerAmmoStatus", ih::PrsCore_PlayerPrefs::Convert_PlayerAmmoStatus_To_Prefs({}));
    setStr("LAVPlayerStrength", ih::PrsCore_PlayerPrefs::Convert_PlayerStrength_To_Prefs(1500));
    open(smallDistrict(1), false);
    EXPECT_EQ(user->scrVehicle->ccvHealthMax, 900);
}

TEST_F(Races, ResumingFromTheSaveRecreatesSavedUnitsWithTheirIds) {
    setInt("DistrictSaved", 1);
    setInt("UnitId", 5);
    // Records end with # and their fields are split by _. The first starts with unit id 5 and race
    // 2, and carries heading 90, health 800 and maximum 1000, which the checks below read back
    // from the car.
    setStr("LAVUnits",
           "5_2_301_3_0_4_0_90_0_800_1000_1_0#9_1_101_10_0_10_0_0_0_100_120_0_0#"
           "11_2_101_0_0_0_0_0_0_1_1_0_0#");
    setStr("LAVPlayerStrength", ih::PrsCore_PlayerPrefs::Convert_PlayerStrength_To_Prefs(1000));
    open(smallDistrict(2), true);
    ASSERT_TRUE(user->isFocused());
    ih::MbvVehicle* car = user->scrVehicle.get();
    EXPECT_EQ(car->ccvUnitId, 5);
    EXPECT_EQ(car->ccvHealth, 800);
    EXPECT_EQ(car->ccvHealthMax, 1000);
    EXPECT_NEAR(yaw(car), 90.0f, 0.01f);
    ASSERT_NE(units().get_Unit_By_UnitId(9), nullptr);
    EXPECT_EQ(units().get_Unit_By_UnitId(9)->ccvHealth, 100);
    EXPECT_EQ(units().get_Unit_By_UnitId(11), nullptr);  // the player race's other units stay
    // Two units in total also shows that a resume takes its units from the save alone: the
    // district's hive, pack and garrisons are not created on top.
    EXPECT_EQ(units().Get_Units().size(), 2u);
    // Units made later never reuse a restored id.
    EXPECT_EQ(gen(UnitKindDetail::DRONE_01)->ccvUnitId, 10);
}

TEST_F(Races, ASavedAreaComesBackWithItsUnitsAndAmounts) {
    open(smallDistrict(2), false);
    ih::MbvVehicle* car = user->scrVehicle.get();
    // The health, position, heading and amount are all values the fresh set-up would not produce,
    // so finding them later proves they came from the save.
    car->ccvHealth = 333;
    ih::PrsCore_ScnArea::SetUnitPos(car, {12, 0, -7}, 180);
    race(1).theSouCur_Area->Area_So3 = 66;
    const int carId = car->ccvUnitId;
    const size_t enemyCount = static_cast<size_t>(race(1).ccvVehicleCount);
    ih::AppCore::thePC_ScnArea->SaveArea_For_NotFinished();
    // The strings are copied out because the SetUp below starts over, and they are then written
    // into the new preferences as a later session would find them.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* k : {"LAVUnits", "LAVMyPriceCur", "LAVEnPriceCur", "LAVPlayerStrength"})
        saved.emplace_back(k, ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr(k)->curValue);
    const int savedUnitId = ih::AppCore::thePC_PlayerPrefs->Get_PreItemInt("UnitId")->curValue;

    SetUp();
    for (const auto& [k, v] : saved) setStr(k.c_str(), v);
    setInt("UnitId", savedUnitId);
    setInt("DistrictSaved", 1);
    open(smallDistrict(2), true);
    ASSERT_TRUE(user->isFocused());
    EXPECT_EQ(user->scrVehicle->ccvUnitId, carId);
    EXPECT_EQ(user->scrVehicle->ccvHealth, 333);
    EXPECT_NEAR(user->scrVehicle->transform().position().x, 12.0f, 1e-4f);
    EXPECT_NEAR(yaw(user->scrVehicle.get()), 180.0f, 0.01f);
    EXPECT_EQ(race(1).theSouCur_Area->Area_So3, 66);
    EXPECT_EQ(static_cast<size_t>(race(1).ccvVehicleCount), enemyCount);
    // A fresh start gives race 2 a drone as well, but a resume brings back only the car.
    EXPECT_EQ(race(2).ccvVehicleCount, 1);  // only the player's own vehicle of its race
}

TEST_F(Races, WithoutAPlayerVehicleTheCameraIsFree) {
    auto d = smallDistrict(3);
    // Without the unit list the player has no car. The drone from the player's mission line does
    // not stand in for it, so nothing takes the focus.
    d->myDisPropRace.lstDisPropUnits.clear();
    race(2).ccvIsFocusedToVehicle = false;
    open(d, false);
    EXPECT_FALSE(user->isFocused());
    EXPECT_EQ(user->ccvPlayerMoveMode, ih::PlayerMoveMode::FREE_MOVE);
}

TEST_F(Races, EveryAuthoredDistrictSetsUpWithThePlayersCar) {
    ih::AppCore::thePC_Districts->ResetComp(ih::SceneType::MAIN);
    for (int id : {1, 2, 3}) {
        // Each district gets its own fresh set-up, and the districts are reset again after it, so
        // units and counts from one round cannot help the next one pass. A failed ASSERT ends the
        // whole test, leaving later districts unchecked.
        SetUp();
        ih::AppCore::thePC_Districts->ResetComp(ih::SceneType::MAIN);
        auto d = ih::AppCore::thePC_Districts->Get_District(id);
        ASSERT_NE(d, nullptr);
        open(d, false);
        ASSERT_TRUE(user->isFocused()) << "district " << id;
        EXPECT_EQ(user->scrVehicle->ccvUnitKindDetailId, UnitKindDetail::CAR_01);
        EXPECT_GT(race(1).ccvCountableCount, 0) << "district " << id;
        EXPECT_GT(race(1).ccvVehicleCount, 5) << "district " << id;
    }
}

}  // namespace
}  // namespace unittest
