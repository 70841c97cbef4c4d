// The area events in the real game loop, headless through the frame driver: a scripted run
// that opens the match starter from the notifier, starts the match and wins it by firing at the
// capsule; and a district of the test's own (test district 931 with a patrol and two portals
// added) saved mid-play and resumed, every event list carrying its state across.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frame_setup.h"
#include "engine/input/input.h"
#include "engine/input/input_script_driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/events/GiftEvent.h"
#include "game/events/MatchEnergy.h"
#include "game/events/PrsCore_GiftEvents.h"
#include "game/events/PrsCore_MatchEnergy.h"
#include "game/events/PrsCore_Patrol.h"
#include "game/events/PrsCore_Portal.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_MatchNotifier.h"
#include "game/ui/Mbv_Ui_MatchStarter.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvGiftUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"
#include "tests/game_test.h"

namespace {

using ih::AppCore;
using ih::MatchStatus;

constexpr float kDt = 0.05f;

class AreaEventsRun : public ihtest::GameDataDirTest {
  protected:
    AreaEventsRun() : GameDataDirTest("ironhive_area_events_") {}

    // Starts the game on that district, with the script (if any) played from the area's start.
    void start(int prmDistrictId, const std::string& prmScript) {
        std::string error;
        auto parsed = eng::parseInputScript(prmScript, error);
        ASSERT_TRUE(parsed) << error;
        script = std::make_unique<eng::InputScriptDriver>(std::move(*parsed), "scnArea");
        app::installGameHooks(frames, *script);
        ih::PrsCore_ScnArea::ccvOpenDistrictId_Once = prmDistrictId;
        ih::StartGame();
        for (int n = 0; !script->started() && n < 600; ++n) frames.runFrame(kDt);
        ASSERT_TRUE(script->started());
    }
    // Frames until the predicate holds (at most `prmSeconds` of frame time).
    template <class Pred>
    bool until(Pred&& prmPred, float prmSeconds) {
        for (float t = 0; t < prmSeconds; t += kDt) {
            if (prmPred()) return true;
            frames.runFrame(kDt);
        }
        return prmPred();
    }
    static ih::MbvVehicle* car() {
        return AppCore::theUser ? AppCore::theUser->scrVehicle.get() : nullptr;
    }
    static ih::MbvUi_ScnArea* ui() {
        return AppCore::crArea ? AppCore::crArea->theUi.get() : nullptr;
    }

    eng::FrameDriver frames;
    std::unique_ptr<eng::InputScriptDriver> script;
};

// District 931's match: centre (30, -18), sign 1 at the centre, capsule at (33, 0, -19), the
// player put at (25, 0, -13) heading 130 (toward the capsule) when it starts.
TEST_F(AreaEventsRun, AScriptedRunOpensTheStarterStartsTheMatchAndWinsIt) {
    // Pointer positions in 1280 x 720 canvas pixels: the notifier's button, then the starter's.
    std::string text =
        "3.0 pointer-down 80 320\n3.1 pointer-up 80 320\n"
        "3.5 pointer-down 640 575\n3.6 pointer-up 640 575\n";
    for (int i = 0; i < 120; ++i) {
        const double t = 4.0 + i * 0.4;
        text += std::to_string(t) + " down K\n" + std::to_string(t + 0.1) + " up K\n";
    }
    start(931, text);
    // The car waits beside sign 1 for the capsule to be ready.
    ih::PrsCore_ScnArea::SetUnitPos(car(), {31, 0, -15}, 180.0f);
    ih::MatchEnergy* match = AppCore::thePC_MatchEnergy->Get_MatchEnergy(1);
    ASSERT_NE(match, nullptr);
    ih::Mbv_Ui_MatchNotifier* notifier = ui()->scr_Ui_MatchNotifier.get();
    ih::Mbv_Ui_MatchStarter* starter = ui()->scr_Ui_MatchStarter.get();
    ASSERT_TRUE(until([&] { return notifier->isVisible(); }, 3.0f));
    EXPECT_EQ(match->ccvMatchStatus, MatchStatus::READY_TO_START);
    ASSERT_TRUE(until([&] { return starter->isVisible(); }, 1.0f));
    EXPECT_TRUE(AppCore::thePC_GamePauser->IsGamePaused());
    ASSERT_TRUE(until([&] { return match->ccvMatchStatus == MatchStatus::STARTTED; }, 1.0f));
    EXPECT_FALSE(starter->isVisible());
    EXPECT_FALSE(AppCore::thePC_GamePauser->IsGamePaused());
    ih::MbvBuilding* capsule = match->scrBuilding.get();
    ASSERT_NE(capsule, nullptr);
    ASSERT_TRUE(until([&] { return !capsule->bhpEnergy.isProcessingToTop; }, 2.0f));
    EXPECT_GE(capsule->bhpEnergy.goTopAll->transform().position().y, 0.0f);

    // The fire key until the capsule is gone: the match ends and a new capsule lies buried.
    ASSERT_TRUE(until([&] { return match->ccvEndCount == 1; }, 48.0f));
    EXPECT_EQ(match->ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    EXPECT_NE(match->scrBuilding.get(), capsule);
    EXPECT_EQ(AppCore::thePC_MatchEnergy->Get_EndedMatchCount(), 1);
}

// The test's own district: 931 with a patrol along its road and two portals beside the start.
std::shared_ptr<ih::District> eventsDistrict() {
    auto dis = AppCore::thePC_Districts->Fill_District(1, 931);
    auto patrol = dis->AddPatrol(ih::PatrolType::ROAD, ih::UnitKindDetail::DRONE_01,
                                 glm::vec3(0.0f), 150.0f, ih::Price().Fill_Area(100, 0, 1));
    for (const glm::vec3& c : {glm::vec3(-20, 0, 0), glm::vec3(20, 0, 0)}) patrol->AddCorner(c);
    dis->AddPortal(-1)->DeployOnMap({-45, 0, 8}, ih::UnitKindDetail::PORTAL_01, 225.0f);
    dis->AddPortal(-1)->DeployOnMap({60, 0, -8}, ih::UnitKindDetail::PORTAL_01, 90.0f);
    return dis;
}

TEST_F(AreaEventsRun, EveryEventListCarriesItsStateThroughTheSaveIntoTheResumedDistrict) {
    start(931, "");
    AppCore::thePC_ScnArea->OpenArea_By_FieldMapItem(eventsDistrict(), ih::AreaEnterType::FIGHT, 0,
                                                     false, 2, 1);
    ih::MbvCore_ScnArea* first = AppCore::crArea.get();
    ASSERT_TRUE(until([&] { return AppCore::crArea && AppCore::crArea.get() != first; }, 2.0f));
    ASSERT_TRUE(until([&] { return AppCore::getSecond() >= 4; }, 10.0f));

    // Play: the first portal reached, one gift taken, the match started, the patrol running.
    ih::DisPropPortal* portal1 = AppCore::thePC_Portal->Get_DisPropPortal_By_PortalId(1);
    ASSERT_NE(portal1, nullptr);
    ih::PrsCore_ScnArea::SetUnitPos(car(), {-45, 0, 4}, 0.0f);
    ASSERT_TRUE(until([&] { return portal1->isActive; }, 6.0f));
    ih::MbvGiftUnit* gift = nullptr;
    for (ih::MbvUnit* u : AppCore::thePC_Units->Get_Units())
        if (auto* g = dynamic_cast<ih::MbvGiftUnit*>(u); g && g->ccvDisPropGiftEventId == 1)
            gift = g;
    ASSERT_NE(gift, nullptr);
    AppCore::thePC_Units->ProcessDestroyUnit(gift);
    EXPECT_EQ(AppCore::thePC_GiftEvents->ccvGiftsEarned, 1);
    ih::MatchEnergy* match = AppCore::thePC_MatchEnergy->Get_MatchEnergy(1);
    ASSERT_EQ(match->ccvMatchStatus, MatchStatus::READY_TO_START);
    match->SetMatchStatus(MatchStatus::STARTTED);
    ih::DisPropPatrol* patrol = AppCore::thePC_Patrol->Get_Partol_By_PartolId(1);
    ASSERT_TRUE(until([&] { return patrol->IsVehicleExist(); }, 30.0f));
    // Away from the corner it was sent to: saved standing there, the resumed vehicle would be
    // sent on to the next corner by the first patrol check, as it should be.
    ASSERT_TRUE(until(
        [&] {
            const ih::MbvVehicle* v = patrol->scrVehicle.get();
            return v && glm::distance(v->transform().position(),
                                      patrol->lstCorners[patrol->ccvCornerIndex]) > 5.0f;
        },
        30.0f));
    frames.runFrame(kDt);

    AppCore::thePC_ScnArea->SaveArea_For_NotFinished();
    const int64_t savedSecond = AppCore::getSecond();
    const int corner = patrol->ccvCornerIndex;
    const int direction = patrol->ccvPartolDirection;
    const int patrolUnitId = patrol->scrVehicle->ccvUnitId;
    const int64_t giftOpen = AppCore::thePC_GiftEvents->Get_GiftEvent(1)->tmcGiftOpen;
    const int64_t giftStart = AppCore::thePC_GiftEvents->Get_GiftEvent(1)->tmcGiftEventStart;
    const int64_t matchStart = match->tmcMatchStart;
    auto pref = [](const char* k) {
        return AppCore::thePC_PlayerPrefs->Get_PreItemStr(k)->curValue;
    };
    EXPECT_FALSE(pref("LAVPatrols").empty());
    EXPECT_NE(pref("LAVPortals").find("1_540_(-45, 0, 8)_225_1_1#"), std::string::npos);
    EXPECT_NE(pref("LAVMatchEnergies").find("1_" + std::to_string(matchStart) + "_"),
              std::string::npos);
    EXPECT_NE(pref("LAVGiftEvents")
                  .find("1_" + std::to_string(giftStart) + "_" + std::to_string(giftOpen) + "#"),
              std::string::npos);

    // The resumed district, fresh from its content, opened from the save.
    ih::MbvCore_ScnArea* played = AppCore::crArea.get();
    AppCore::thePC_ScnArea->OpenArea_By_FieldMapItem(eventsDistrict(), ih::AreaEnterType::FIGHT, 0,
                                                     true, 2, 1);
    ASSERT_TRUE(until([&] { return AppCore::crArea && AppCore::crArea.get() != played; }, 2.0f));
    frames.runFrame(kDt);
    EXPECT_GE(AppCore::getSecond(), savedSecond);

    ih::DisPropPatrol* rp = AppCore::thePC_Patrol->Get_Partol_By_PartolId(1);
    EXPECT_EQ(rp->ccvCornerIndex, corner);
    EXPECT_EQ(rp->ccvPartolDirection, direction);
    ASSERT_TRUE(rp->IsVehicleExist());  // the saved vehicle, linked back to its patrol
    EXPECT_EQ(rp->scrVehicle->ccvUnitId, patrolUnitId);
    // Sent on to the saved corner (it may turn on the player's car at once, as patrols do).
    EXPECT_EQ(rp->scrVehicle->bhpTarget.vec3TargetPos, rp->lstCorners[corner]);
    EXPECT_EQ(AppCore::thePC_Patrol->Get_LivePatrolCount(), 1);

    ih::DisPropPortal* rp1 = AppCore::thePC_Portal->Get_DisPropPortal_By_PortalId(1);
    ih::DisPropPortal* rp2 = AppCore::thePC_Portal->Get_DisPropPortal_By_PortalId(2);
    EXPECT_TRUE(rp1->isActive);
    EXPECT_FALSE(rp2->isActive);
    ASSERT_TRUE(rp1->scrBuilding);
    eng::GameObject* light = AppCore::scrGeneral->Find_Object_By_Name(
        &rp1->scrBuilding->gameObject(), "ply_ProtalLight_A_001");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->activeSelf());

    // The match was running: it is not any more; it waits a full round from the resume.
    ih::MatchEnergy* rm = AppCore::thePC_MatchEnergy->Get_MatchEnergy(1);
    EXPECT_EQ(rm->tmcMatchStart, matchStart);
    EXPECT_EQ(rm->ccvMatchStatus, MatchStatus::WAITING_FOR_READY);
    EXPECT_FALSE(rm->scrBuilding->bhpEnergy.isProcessingToTop);

    ih::GiftEvent* rg = AppCore::thePC_GiftEvents->Get_GiftEvent(1);
    EXPECT_EQ(rg->tmcGiftEventStart, giftStart);
    EXPECT_EQ(rg->tmcGiftOpen, giftOpen);
}

}  // namespace
