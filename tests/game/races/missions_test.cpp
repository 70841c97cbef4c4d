// Mission lines: the centre unit, the garrison kept up by the decision pass, vehicles called
// against a near player, the pause and restart of a destroyed centre, and the advisor arrow.

#include <cmath>

#include "RacesFixture.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/events/MbvAdvisor.h"
#include "game/events/PrsCore_Advisor.h"
#include "game/lang/MbvLangFollower.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/persistence/UnitRecord.h"
#include "game/units/MbvVehicle.h"

namespace unittest {
namespace {

using ih::UnitKindDetail;

constexpr glm::vec3 kCentre{100, 0, 0};
constexpr glm::vec3 kBoard{100, 0, -40};

// Each test builds a district, may change it, and hands it to open, which has the races component
// create the units. After that it sets the game second and calls decide. Where no frame runs in
// between, units do not move on their own and the counts follow from the decisions and the test's
// own steps.
class Missions : public RacesFixture {
  protected:
    // The random stream the expectations below were written against.
    Missions() { seed = 7; }
    void SetUp() override {
        RacesFixture::SetUp();
        ih::AppCore::thePC_Lang->InitComp();
        ih::AppCore::thePC_Advisor->ResetComp(ih::SceneType::AREA);
    }
    // A district whose enemy holds one hive line: the hive at (100, 0, 0), radius 20, with a
    // point of drones counted over the whole line (start 2, max 4) and a point of launchers
    // counted within 1 + 3 of (105, 0, 0) (start 1, max 2); its billboard 40 south of it.
    std::shared_ptr<ih::District> district(bool continuous = true, int genTot = 10) {
        auto d = std::make_shared<ih::District>();
        d->ccvDistrictId = 1;
        d->ccvPlayerStrength = 5000;
        d->myDisPropRace.AddUnit(UnitKindDetail::CAR_01, true, -100, 0, glm::quat(1, 0, 0, 0),
                                 true);
        // This launcher stands about 304 from the hive, so it belongs to the enemy but not to the
        // line's surroundings, and serves as the unit that must not be called.
        d->enDisPropRace.AddUnit(UnitKindDetail::LAUNCHER_02, false, -200, 50,
                                 glm::quat(1, 0, 0, 0), true);
        auto board = std::make_shared<ih::DisPropBillBoard>();
        board->vecPos = kBoard;
        // The line is kept in a member so that a test can read or change it after open. 60 is the
        // pause in seconds after the centre is lost, genTot the limit on garrison units created,
        // and the price is what race 2 gets for destroying the centre.
        line = d->enDisPropRace.AddMissionLine(
            1, ih::MissionLineType::HIVE, kCentre, 20, UnitKindDetail::HIVE_01, true, true, true,
            true, continuous, genTot, 60, ih::Price().Fill_Area(400, 0, 2), board);
        // The -1 makes this point count its units over the whole line; the 1 of the next point
        // makes it count around its own place. The numbers after the model are the starting count
        // and the maximum.
        d->enDisPropRace.AddMissionPoint(*line, ih::MissionPointType::CREATE, 0, 3, -1,
                                         UnitKindDetail::DRONE_04, 2, 4, 0);
        d->enDisPropRace.AddMissionPoint(*line, ih::MissionPointType::CREATE, 5, 0, 1,
                                         UnitKindDetail::LAUNCHER_01, 1, 2, 0);
        return d;
    }
    void open(std::shared_ptr<ih::District> d, bool fromSave = false) {
        auto* a = ih::AppCore::thePC_ScnArea;
        // The district and the load flag go in first, because ResetComp sets up the centre and the
        // garrison from the district it finds there.
        a->theDistrict = std::move(d);
        a->ccvIsLoadFromPlayerPrefs = fromSave;
        ih::AppCore::thePC_Races->ResetComp(ih::SceneType::AREA);
    }
    // One decision pass for the enemy. Pauses and countdowns go by the game second, so a test sets
    // that first.
    void decide() { races().Decide_Area_Check_RaceMain(race(1)); }
    ih::PrsCore_Races& races() { return *ih::AppCore::thePC_Races; }
    ih::MbvVehicle* car() { return user->scrVehicle.get(); }
    void putCar(glm::vec3 p) { car()->transform().setPosition(p); }
    // The circle of 30 takes in the line's radius of 20 with some room, and leaves out the far
    // launcher. Units of race 1 and of the given model are counted.
    int count(int model) {
        return units().Get_UnitCount_NearToPos(kCentre, 30, 1, ih::UnitKind::NONE, model);
    }
    ih::MbvUnit* first(int model) {
        return units().Get_Unit_NearToPos(kCentre, 30, 1, ih::UnitKind::NONE, model);
    }
    std::shared_ptr<ih::DisPropMissionLine> line;
};

TEST_F(Missions, AFreshStartBuildsTheCentreAndTheStartingGarrisonAndLinksThem) {
    open(district());
    ih::MbvUnit* hive = line->scrUnit.get();
    ASSERT_NE(hive, nullptr);
    EXPECT_EQ(hive->ccvUnitKindDetailId, UnitKindDetail::HIVE_01);
    EXPECT_EQ(hive->ccvRaceId, 1);
    EXPECT_EQ(hive->theDisPropMissionLine, line);
    EXPECT_TRUE(hive->isSaveble);
    EXPECT_FALSE(hive->isCountedForFinishGame);
    EXPECT_EQ(line->ccvCountUnit, 1);
    EXPECT_EQ(count(UnitKindDetail::DRONE_04), 2);
    EXPECT_EQ(count(UnitKindDetail::LAUNCHER_01), 1);
    // Two drones and one launcher; the hive itself is not part of the generated count.
    EXPECT_EQ(line->ccvGenCur, 3);
    EXPECT_TRUE(line->isAllStartUnitsOk);
    EXPECT_FALSE(line->isPaused);
}

TEST_F(Missions, WithThePlayerAwayAndFullPointsADecisionCreatesNothing) {
    open(district());
    const int before = race(1).ccvVehicleCount;
    for (int s = 10; s < 30; s += 2) {
        second(s);
        decide();
    }
    EXPECT_EQ(race(1).ccvVehicleCount, before);
    EXPECT_FALSE(line->IsPlayerInRange);
}

TEST_F(Missions, AGarrisonIsRefilledOneUnitPerDecisionOnlyUpToItsStartingCount) {
    open(district());
    for (int i = 0; i < 2; ++i)
        units().Destroy_Unit(&first(UnitKindDetail::DRONE_04)->gameObject());
    units().Destroy_Unit(&first(UnitKindDetail::LAUNCHER_01)->gameObject());
    line->isAllStartUnitsOk = false;  // as after the player was near
    std::vector<int> drones, launchers;
    for (int i = 0; i < 6; ++i) {
        second(10 + 2 * i);
        decide();
        drones.push_back(count(UnitKindDetail::DRONE_04));
        launchers.push_back(count(UnitKindDetail::LAUNCHER_01));
    }
    // The points are served in their order. The first two decisions bring the drones back to 2,
    // the third the launcher back to 1, and the other three create nothing, though the maxima of 4
    // and 2 are not reached.
    EXPECT_EQ(drones, (std::vector<int>{1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(launchers, (std::vector<int>{0, 0, 1, 1, 1, 1}));
    // Three at the start and three replacements: a loss does not lower this count.
    EXPECT_EQ(line->ccvGenCur, 6);
    EXPECT_TRUE(line->isAllStartUnitsOk);
    // New garrison units face the race's heading.
    const glm::vec3 f = first(UnitKindDetail::LAUNCHER_01)->transform().forward();
    EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), -90.0f, 0.01f);
}

TEST_F(Missions, WithThePlayerNearTheGarrisonGrowsAtMostOneUnitPerDecisionToItsMaximum) {
    // The limit of 100 is out of the way here, so the maxima of the points are what stops the
    // growth.
    open(district(true, 100));
    putCar(kCentre + glm::vec3(0, 0, 15));
    int last = race(1).ccvVehicleCount;
    // A decision may also create nothing, so many are run to give the garrison time to reach its
    // maxima.
    for (int i = 0; i < 200; ++i) {
        second(10 + 2 * i);
        decide();
        const int now = race(1).ccvVehicleCount;
        EXPECT_LE(now - last, 1);
        last = now;
        EXPECT_TRUE(line->IsPlayerInRange);
    }
    EXPECT_EQ(count(UnitKindDetail::DRONE_04), 4);
    EXPECT_EQ(count(UnitKindDetail::LAUNCHER_01), 2);
    EXPECT_EQ(line->ccvGenCur, 6);
}

TEST_F(Missions, AFinishedLineNoLongerSpawns) {
    open(district(true, 4));  // three units at the start, one more allowed
    putCar(kCentre + glm::vec3(0, 0, 15));
    for (int i = 0; i < 100; ++i) {
        second(10 + 2 * i);
        decide();
    }
    EXPECT_EQ(line->ccvGenCur, 4);
    // The sum is checked because the one extra unit may come from either point.
    EXPECT_EQ(count(UnitKindDetail::DRONE_04) + count(UnitKindDetail::LAUNCHER_01), 4);
    // Away from the line, with its garrison down, it still creates nothing.
    putCar({-100, 0, 0});
    units().Destroy_Unit(&first(UnitKindDetail::DRONE_04)->gameObject());
    for (int i = 0; i < 10; ++i) {
        second(300 + 2 * i);
        decide();
    }
    EXPECT_EQ(line->ccvGenCur, 4);
}

TEST_F(Missions, PointsCountTheirGarrisonOverTheLineOrAroundThemselves) {
    open(district());
    const ih::DisPropMissionPoint& overLine = *line->lstDisPropMissionPoints[0];
    const ih::DisPropMissionPoint& aroundPoint = *line->lstDisPropMissionPoints[1];
    struct Case {
        glm::vec3 pos;
        int model;
        int overLine, aroundPoint;  // counts added by one unit there
    };
    // Both circles leave out their edge. A drone 19 from the centre counts and one at 20 does not;
    // a launcher at 108.9 is 3.9 from the point at 105 and counts, one at 109 is exactly 4 away
    // and does not. The launcher at 108.9 lies inside the line too, but the first point counts
    // only drones.
    for (const Case& c : {Case{kCentre + glm::vec3(19, 0, 0), UnitKindDetail::DRONE_04, 1, 0},
                          Case{kCentre + glm::vec3(20, 0, 0), UnitKindDetail::DRONE_04, 0, 0},
                          Case{kCentre + glm::vec3(8.9f, 0, 0), UnitKindDetail::LAUNCHER_01, 0, 1},
                          Case{kCentre + glm::vec3(9, 0, 0), UnitKindDetail::LAUNCHER_01, 0, 0}}) {
        // Counted before and after, since the starting garrison is already in the numbers. Each
        // unit is destroyed again so that the next case begins alike.
        const int a = races().Count_MissionPoint_Units(race(1), *line, overLine);
        const int b = races().Count_MissionPoint_Units(race(1), *line, aroundPoint);
        ih::MbvUnit* u = gen(c.model, 1, c.pos);
        EXPECT_EQ(races().Count_MissionPoint_Units(race(1), *line, overLine) - a, c.overLine);
        EXPECT_EQ(races().Count_MissionPoint_Units(race(1), *line, aroundPoint) - b, c.aroundPoint);
        units().Destroy_Unit(&u->gameObject());
    }
}

TEST_F(Missions, ThePlayerComingNearCallsTheLinesVehiclesOnHim) {
    open(district());
    auto* drone = dynamic_cast<ih::MbvVehicle*>(first(UnitKindDetail::DRONE_04));
    auto* far = dynamic_cast<ih::MbvVehicle*>(
        units().Get_Unit_NearToPos({-200, 0, 50}, 5, 1, ih::UnitKind::NONE, UnitKindDetail::NONE));
    ASSERT_NE(drone, nullptr);
    ASSERT_NE(far, nullptr);
    second(10);
    decide();
    EXPECT_NE(drone->bhpTarget.ccvTargetType, ih::TargetType::OBJECT);
    // Being exactly 20 from the centre counts as near for the player, whereas a garrison unit at
    // 20 is no longer counted by its point.
    putCar(kCentre + glm::vec3(-20, 0, 0));  // on the radius
    second(12);
    decide();
    EXPECT_EQ(drone->bhpTarget.ccvTargetType, ih::TargetType::OBJECT);
    EXPECT_EQ(drone->bhpTarget.goTarget.get(), &car()->gameObject());
    EXPECT_NE(far->bhpTarget.ccvTargetType, ih::TargetType::OBJECT);
}

TEST_F(Missions, ADestroyedCentrePaysPausesCountsDownAndComesBack) {
    open(district());
    const ih::Price before = *race(2).theSouCur_Area;
    second(100);
    units().Destroy_Unit(&line->scrUnit->gameObject());
    // The line's handle is empty as soon as the unit is destroyed, and the pause and the payment
    // follow at once, without a decision pass.
    EXPECT_FALSE(line->scrUnit);
    EXPECT_TRUE(line->isPaused);
    EXPECT_EQ(line->tmcMisPaused, 100);
    EXPECT_EQ(race(2).theSouCur_Area->Area_So1 - before.Area_So1, 400);
    EXPECT_EQ(race(2).theSouCur_Area->Area_So3 - before.Area_So3, 2);
    EXPECT_FALSE(line->isHiddenOnMiniMaps);
    // Each second is stepped through to check the countdown text: 59 at second 101, 0 at second
    // 160, with the line still paused.
    for (int s = 101; s <= 160; ++s) {
        second(s);
        decide();
        EXPECT_TRUE(line->isPaused) << s;
        EXPECT_FALSE(line->scrUnit) << s;
        EXPECT_EQ(line->strMiniMapInfo,
                  "New Hive will\nbe generated in\n" + std::to_string(160 - s) + " sec")
            << s;
    }
    // 61 seconds after the loss is the first whole second past the pause of 60, so this decision
    // rebuilds the centre.
    second(161);
    decide();
    EXPECT_FALSE(line->isPaused);
    ASSERT_TRUE(line->scrUnit);
    EXPECT_EQ(line->scrUnit->ccvUnitKindDetailId, UnitKindDetail::HIVE_01);
    EXPECT_EQ(line->scrUnit->theDisPropMissionLine, line);
    EXPECT_EQ(line->ccvGenCur, 0);
    EXPECT_EQ(line->tmcMisPaused, 0);
    EXPECT_EQ(line->strMiniMapInfo, "");
    // A second destruction pays again.
    units().Destroy_Unit(&line->scrUnit->gameObject());
    EXPECT_EQ(race(2).theSouCur_Area->Area_So1 - before.Area_So1, 800);
}

TEST_F(Missions, AContinuousLineWhoseCentreStillStandsStaysPaused) {
    open(district());
    second(100);
    line->PauseMission();
    // The pause of 60 is long over, but a restart also needs the centre to be gone, and without a
    // countdown there is no text.
    second(200);
    decide();
    EXPECT_TRUE(line->isPaused);
    EXPECT_EQ(line->strMiniMapInfo, "");
}

TEST_F(Missions, ALineThatDoesNotComeBackLeavesTheMinimapsForGood) {
    // Not continuous: the line loses its place on the minimaps at the destruction itself, and the
    // decisions up to second 398 run well past the 60 without a new centre.
    open(district(false));
    second(100);
    units().Destroy_Unit(&line->scrUnit->gameObject());
    EXPECT_TRUE(line->isHiddenOnMiniMaps);
    for (int s = 102; s < 400; s += 2) {
        second(s);
        decide();
    }
    EXPECT_TRUE(line->isPaused);
    EXPECT_FALSE(line->scrUnit);
    EXPECT_EQ(count(UnitKindDetail::HIVE_01), 0);
    EXPECT_EQ(line->strMiniMapInfo, "");
}

TEST_F(Missions, WithoutAPlayerVehicleDecidingLinesAreSkipped) {
    open(district());
    second(100);
    // The hive goes first so that the pause begins. With the car gone too, neither the countdown
    // text nor the new centre appears, though almost 200 seconds pass.
    units().Destroy_Unit(&line->scrUnit->gameObject());
    units().Destroy_Unit(&car()->gameObject());
    ASSERT_FALSE(user->scrVehicle);
    for (int s = 102; s < 300; s += 2) {
        second(s);
        decide();
    }
    EXPECT_FALSE(line->scrUnit);
    EXPECT_EQ(line->strMiniMapInfo, "");
}

TEST_F(Missions, ALineThatDoesNotDecideOnlyNoticesThePlayer) {
    open(district());
    line->isDecide = false;
    // One drone is removed to give the line something to refill; otherwise an unchanged count
    // would show little. The drone watched next is looked up afterwards, so it is the one still
    // standing.
    units().Destroy_Unit(&first(UnitKindDetail::DRONE_04)->gameObject());
    auto* drone = dynamic_cast<ih::MbvVehicle*>(first(UnitKindDetail::DRONE_04));
    putCar(kCentre + glm::vec3(0, 0, 10));
    const int before = race(1).ccvVehicleCount;
    second(10);
    decide();
    EXPECT_TRUE(line->IsPlayerInRange);
    EXPECT_EQ(drone->bhpTarget.ccvTargetType, ih::TargetType::OBJECT);
    EXPECT_EQ(race(1).ccvVehicleCount, before);
}

TEST_F(Missions, ResumedCentresAreLinkedAgainAndMissingOnesPauseTheirLine) {
    open(district());
    const ih::MbvUnit* hive = line->scrUnit.get();
    // Take the line as the save's set-up leaves it: nothing linked yet.
    line->scrUnit.reset();
    second(50);
    // The hive still stands though the line has lost it, so the check finds it and links it again.
    race(1).Check_DisPropMissionLines(ih::AppCore::thePC_ScnArea->theDistrict->enDisPropRace);
    EXPECT_EQ(line->scrUnit.get(), hive);
    EXPECT_FALSE(line->isPaused);
    units().Destroy_Unit(&line->scrUnit->gameObject());
    // The destruction has already paused the line; the flag is cleared so that the check itself
    // has to notice the missing centre.
    line->isPaused = false;
    race(1).Check_DisPropMissionLines(ih::AppCore::thePC_ScnArea->theDistrict->enDisPropRace);
    EXPECT_TRUE(line->isPaused);
    EXPECT_EQ(line->tmcMisPaused, 50);
}

TEST_F(Missions, EveryPlayableDistrictOpensWithItsCentresInTheSavesUnitList) {
    struct Case {
        int district;
        int hives;
        int defended;  // LAUNCHER_05 centres of defended-unit lines
    };
    for (const Case& c : {Case{1, 1, 0}, Case{2, 2, 0}, Case{3, 2, 1}}) {
        // Each district gets a fresh area, so that units of the one before are not in the counts.
        SetUp();
        ih::AppCore::thePC_Districts->ResetComp(ih::SceneType::MAIN);
        auto d = ih::AppCore::thePC_Districts->Get_District(c.district);
        ASSERT_NE(d, nullptr);
        open(d);
        int hiveLines = 0;
        for (const auto& l : d->enDisPropRace.lstDisPropMissionLines) {
            ASSERT_TRUE(l->scrUnit) << c.district << " line " << l->MissionLineId;
            EXPECT_EQ(l->scrUnit->ccvUnitKindDetailId, l->ccvUnitKindDetail);
            EXPECT_EQ(l->scrUnit->theDisPropMissionLine, l);
            EXPECT_FALSE(l->isPaused);
            hiveLines += l->MissionLineTypeId == ih::MissionLineType::HIVE;
        }
        EXPECT_EQ(hiveLines, c.hives) << c.district;
        // What the save writes, read back.
        const std::string saved =
            ih::PrsCore_PlayerPrefs::Convert_Units_To_Pref(units().Get_UnitRecords());
        // Tallies the models found in the text that the save would hold, so a centre left out by
        // the writing or the reading shows up.
        std::map<int, int> models;
        ih::PrsCore_PlayerPrefs::Convert_Pref_To_Units(saved, 0, 1, [&](const ih::UnitRecord& r) {
            ++models[r.ccvUnitKindDetailId];
            return true;
        });
        EXPECT_EQ(models[UnitKindDetail::HIVE_01], c.hives) << c.district;
        // At least, because ordinary units of the district may be of this model as well.
        EXPECT_GE(models[UnitKindDetail::LAUNCHER_05], c.defended) << c.district;
    }
}

// Adds the arrow to the Missions set-up. nearBoard keeps the car beyond the billboard, so at 18
// from it the car is 58 from the centre and the line's own radius plays no part.
class Advisor : public Missions {
  protected:
    ih::MbvAdvisor* arrow() { return line->scrAdvisor.get(); }
    // At that distance from the billboard, on the far side from the line.
    void nearBoard(float d) { putCar(kBoard + glm::vec3(0, 0, -d)); }
};

TEST_F(Advisor, ApproachingTheBillboardShowsAnArrowThatPointsAtTheLine) {
    open(district());
    nearBoard(18.0f);
    second(10);
    decide();
    EXPECT_EQ(arrow(), nullptr);
    nearBoard(17.9f);
    second(12);
    decide();
    ASSERT_NE(arrow(), nullptr);
    EXPECT_EQ(arrow()->gameObject().name(), "goAdvisor_1");
    EXPECT_EQ(arrow()->gameObject().parent(), area->genoAdvisors.get());
    EXPECT_EQ(arrow()->ccvAdvisorTypeId, ih::AdvisorType::HIVE_01);
    EXPECT_EQ(arrow()->vecTarget, kCentre);
    ASSERT_TRUE(arrow()->goArrowMesh);
    // Out past the car's outline, so that it shows in front of the bonnet too.
    EXPECT_EQ(arrow()->goArrowMesh->transform().localPosition(), glm::vec3(0, 0, 1.7f));
    EXPECT_EQ(arrow()->goArrowMesh->transform().localScale(), glm::vec3(0.35f));
    ASSERT_TRUE(arrow()->txtAdvise);
    EXPECT_EQ(arrow()->txtAdvise->text(), "Hive Generated");
    // A language switch rewrites the standing marker at once.
    ih::AppCore::theUser->LangTypeId = ih::LangType::TURKISH;
    ih::MbvLangFollower::RefreshAll(eng::currentScene());
    EXPECT_EQ(arrow()->txtAdvise->text(),
              ih::AppCore::thePC_Lang->GetSent("MISSION_HIVE_ADVISER_01", ih::LangType::TURKISH));
    ih::AppCore::theUser->LangTypeId = ih::LangType::ENGLISH;

    // A frame: it rides with the car above its roof and points horizontally at the centre.
    driver.runFrame(0.02f);
    const glm::vec3 carPos = car()->transform().position();
    const glm::vec3 p = arrow()->transform().position();
    EXPECT_NEAR(p.x, carPos.x, 1e-3f);
    EXPECT_NEAR(p.z, carPos.z, 1e-3f);
    EXPECT_FLOAT_EQ(p.y, 1.6f);
    const glm::vec3 f = arrow()->goArrow->transform().forward();
    const glm::vec3 want = glm::normalize(glm::vec3(kCentre.x - p.x, 0, kCentre.z - p.z));
    EXPECT_NEAR(glm::dot(f, want), 1.0f, 1e-4f);

    // Back to 18: removed.
    nearBoard(18.0f);
    second(14);
    decide();
    EXPECT_EQ(arrow(), nullptr);
    EXPECT_TRUE(ih::AppCore::thePC_Advisor->dictAdvisors.empty());
}

TEST_F(Advisor, EnteringTheLineRemovesTheArrow) {
    open(district());
    // A billboard 10 from the centre, so that the line's radius reaches inside the 18.
    line->theDisPropBillBoard->vecPos = kCentre + glm::vec3(0, 0, -10);
    // At z -24 the car is 14 from the billboard and 24 from the centre: near the one, outside the
    // other. At z -19 it is 9 from the billboard, still near, but 19 from the centre, so being
    // inside the line is what removes the arrow. With the usual billboard, 40 away, the two
    // circles of 18 and 20 do not meet.
    putCar(kCentre + glm::vec3(0, 0, -24));
    second(10);
    decide();
    ASSERT_NE(arrow(), nullptr);
    putCar(kCentre + glm::vec3(0, 0, -19));
    second(12);
    decide();
    EXPECT_EQ(arrow(), nullptr);
}

TEST_F(Advisor, TheArrowStaysWhereItWasWhileThePlayerHasNoVehicleAndIdsRestartPerScene) {
    open(district());
    nearBoard(10);
    second(10);
    decide();
    ASSERT_NE(arrow(), nullptr);
    driver.runFrame(0.02f);
    const glm::vec3 where = arrow()->transform().position();
    units().Destroy_Unit(&car()->gameObject());
    driver.runFrame(0.02f);
    second(12);
    decide();
    ASSERT_NE(arrow(), nullptr);
    EXPECT_EQ(arrow()->transform().position(), where);

    // After the reset the next advisor gets id 1 again, although an arrow had already been made in
    // this test.
    ih::AppCore::thePC_Advisor->ResetComp(ih::SceneType::AREA);
    EXPECT_EQ(
        ih::AppCore::thePC_Advisor->Gen_Advisor(ih::AdvisorType::HIVE_01, kCentre)->ccvAdvisorId,
        1);
}

}  // namespace
}  // namespace unittest
