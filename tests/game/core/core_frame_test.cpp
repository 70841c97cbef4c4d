// The game's core frame, run headless: start-up order, the per-second dispatch and its order,
// the game second, the remote-log moments, developer mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/services/PrsCore_Analytic.h"
#include "tests/game_test.h"

namespace {

using Trace = std::vector<std::string>;

class CoreFrame : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Every test starts from an empty store of its own.
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        ih::AppCore::callTrace = &trace;
        ih::RegisterGameScenes();
    }
    void TearDown() override {
        ih::AppCore::callTrace = nullptr;
        GameTest::TearDown();
    }

    // Loads the main scene and runs frames until the area has dispatched `n` times.
    void runUntilDispatches(int64_t n) {
        eng::sceneManager().loadSceneNow("scnMain");
        for (int i = 0; i < 100000 && dispatches() < n; ++i) driver.runFrame(1.0f / 60.0f);
        ASSERT_EQ(dispatches(), n);
    }
    static int64_t dispatches() {
        auto* a = ih::AppCore::crArea.get();
        return a ? a->ccvSceneSecond : 0;
    }
    // Entries of the trace that start with `what`, without the prefix.
    Trace only(const std::string& what) const {
        Trace out;
        for (const auto& t : trace)
            if (t.rfind(what + " ", 0) == 0) out.push_back(t.substr(what.size() + 1));
        return out;
    }

    Trace trace;
    eng::FrameDriver driver;
};

TEST_F(CoreFrame, InitCompRunsOnceInTheDocumentedOrder) {
    runUntilDispatches(1);
    const Trace want = {
        "PrsCore_Lang",      "PrsCore_Districts",  "PrsCore_Ui",          "PrsCore_PlayerPrefs",
        "PrsCore_Analytic",  "PrsCore_Borders",    "PrsCore_Walls",       "PrsCore_Roads",
        "PrsCore_RoadSigns", "PrsCore_RoadLights", "PrsCore_BillBoards",  "PrsCore_Envs",
        "PrsCore_Hills",     "PrsCore_Ground",     "PrsCore_Revive",      "PrsCore_Units",
        "PrsCore_Ammos",     "PrsCore_Explosion",  "PrsCore_Races",       "PrsCore_User",
        "PrsCore_Sounds",    "PrsCore_GamePauser", "PrsCore_MatchEnergy", "PrsCore_GiftEvents",
        "PrsCore_Patrol",    "PrsCore_Portal",     "PrsCore_Ai",          "PrsCore_Advisor",
        "PrsCore_Ads",       "PrsCore_ScnMain",    "PrsCore_ScnArea"};
    EXPECT_EQ(only("InitComp"), want);
    ASSERT_NE(ih::AppCore::theUser, nullptr);
    EXPECT_EQ(ih::AppCore::theUser->RaceId, 2);

    // A second main-scene start (next district) does not start the services again.
    trace.clear();
    ih::AppCore::thePC_ScnArea->RestartGame();
    driver.runFrame(1.0f / 60.0f);
    driver.runFrame(1.0f / 60.0f);
    EXPECT_TRUE(only("InitComp").empty());
}

TEST_F(CoreFrame, AreaResetsEveryServiceInOrder) {
    runUntilDispatches(1);
    const Trace want = {
        // the main scene's registry reset, then the area's start-up
        "PrsCore_Districts",  "PrsCore_Analytic",    "PrsCore_Districts",  "PrsCore_Ground",
        "PrsCore_Roads",      "PrsCore_Walls",       "PrsCore_RoadSigns",  "PrsCore_RoadLights",
        "PrsCore_BillBoards", "PrsCore_Hills",       "PrsCore_Envs",       "PrsCore_Borders",
        "PrsCore_Revive",     "PrsCore_Patrol",      "PrsCore_Portal",     "PrsCore_Units",
        "PrsCore_Ammos",      "PrsCore_Explosion",   "PrsCore_Races",      "PrsCore_Sounds",
        "PrsCore_GamePauser", "PrsCore_MatchEnergy", "PrsCore_GiftEvents", "PrsCore_Ai",
        "PrsCore_Advisor",    "PrsCore_Ads",         "PrsCore_ScnArea"};
    EXPECT_EQ(only("ResetComp"), want);
    EXPECT_EQ(eng::currentScene().name(), "scnArea");
    for (const char* g : {"genoAll", "genoRealm", "genoUnits", "genoShadows", "genoEffects",
                          "genoAmmos", "genoAdvisors", "goObjectGenerator", "goAdsItem"})
        EXPECT_NE(eng::currentScene().find(g), nullptr) << g;
    // The six groups and the advertising item (the minimaps' content groups share its name).
    ASSERT_TRUE(ih::AppCore::crArea && ih::AppCore::crArea->genoAll);
    EXPECT_EQ(ih::AppCore::crArea->genoAll->childCount(), 7u);
}

TEST_F(CoreFrame, DispatchOrder) {
    runUntilDispatches(1);
    const Trace want = {"PrsCore_Ai",
                        "PrsCore_Ground",
                        "MbvUi_ScnArea.Refresh_MiniMaps",
                        "PrsCore_Ammos",
                        "PrsCore_MatchEnergy",
                        "PrsCore_GiftEvents",
                        "PrsCore_Advisor",
                        "PrsCore_RoadSigns",
                        "PrsCore_Envs",
                        "PrsCore_Revive",
                        "PrsCore_Patrol",
                        "PrsCore_Portal",
                        "PrsCore_Units",
                        "PrsCore_ScnArea.Check_AutoSave",
                        "PrsCore_ScnArea",
                        "PrsCore_Analytic"};
    EXPECT_EQ(only("Second"), want);
}

TEST_F(CoreFrame, GameSecondResumesAndAdvancesAfterEachDispatch) {
    ih::AppCore::InitComp();
    eng::sceneManager().loadSceneNow("scnMain");
    ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr("LAVSecond")->curValue = "250";
    for (int i = 0; i < 400 && dispatches() < 3; ++i) driver.runFrame(1.0f / 60.0f);
    ASSERT_EQ(dispatches(), 3);
    // The first dispatch ran with the resumed second and did not advance it.
    EXPECT_EQ(ih::AppCore::getSecond(), 252);
    EXPECT_EQ(ih::AppCore::getSecondDif(250), 2);
}

TEST_F(CoreFrame, FirstDispatchSeesResumedSecond) {
    ih::AppCore::InitComp();
    eng::sceneManager().loadSceneNow("scnMain");
    ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr("LAVSecond")->curValue = "250";
    // A service that records the game second it sees in each dispatch.
    int64_t firstSeen = -1;
    int calls = 0;
    for (int i = 0; i < 10 && dispatches() == 0; ++i) {
        driver.runFrame(1.0f / 60.0f);
        if (dispatches() == 1 && calls++ == 0) firstSeen = ih::AppCore::getSecond();
    }
    EXPECT_EQ(firstSeen, 250);
    EXPECT_EQ(ih::AppCore::crArea->torg.coTick, 250);
}

TEST_F(CoreFrame, DamagedLavSecondStartsAtZero) {
    ih::AppCore::InitComp();
    eng::sceneManager().loadSceneNow("scnMain");
    eng::log::setCapture(true);
    struct Case {
        const char* saved;
        int64_t resumed;
        int warnings;
    } cases[] = {
        {"12x", 0, 1},
        {"9223372036854775807", 0, 1},  // the clock would overflow
        {"-5", 0, 1},                   // auto-save would wait for ever
        {"-9223372036854775808", 0, 1},
        {"315360001", 0, 1},  // beyond ten years of play
        {"315360000", 315360000, 0},
        {"250", 250, 0},
    };
    for (const Case& c : cases) {
        eng::log::clearCaptured();
        ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr("LAVSecond")->curValue = c.saved;
        EXPECT_EQ(ih::AppCore::thePC_ScnArea->GetLastSecond(), c.resumed) << c.saved;
        EXPECT_EQ(eng::log::captured().size(), size_t(c.warnings)) << c.saved;
    }
    eng::log::setCapture(false);
}

TEST_F(CoreFrame, AHostileLavSecondStillAutoSavesAndCountersStopAtTheTop) {
    ih::AppCore::InitComp();
    eng::sceneManager().loadSceneNow("scnMain");
    auto* prefs = ih::AppCore::thePC_PlayerPrefs;
    prefs->Get_PreItemStr("LAVSecond")->curValue = "-1000000000";
    prefs->Get_PreItemInt("STATVCntAreaStart")->curValue = 2147483647;
    prefs->Get_PreItemInt("STATVCntDestroyUnit")->curValue = 2147483647;
    for (int i = 0; i < 10000 && dispatches() < 8; ++i) driver.runFrame(1.0f / 60.0f);
    EXPECT_EQ(ih::AppCore::getSecond(), 7);
    EXPECT_GE(ih::AppCore::thePC_ScnArea->ccvSaveCount, 1);  // at game second 6
    EXPECT_EQ(prefs->Get_PreItemStr("LAVSecond")->curValue, "6");
    EXPECT_EQ(prefs->Get_PreItemInt("STATVCntAreaStart")->curValue, 2147483647);
    ih::AppCore::thePC_ScnArea->Set_Pref_DestroyUnit(0);
    EXPECT_EQ(prefs->Get_PreItemInt("STATVCntDestroyUnit")->curValue, 2147483647);
    // A saved mark far from now gives a saturated difference, never an overflow.
    EXPECT_EQ(ih::AppCore::getSecondDif(INT64_MIN), INT64_MAX);
    EXPECT_EQ(ih::AppCore::getSecondDif(-INT64_MAX), INT64_MAX);
    ih::AppCore::ccvSecond = -5;
    EXPECT_EQ(ih::AppCore::getSecondDif(INT64_MAX), INT64_MIN);
}

TEST_F(CoreFrame, RemoteLogMoments) {
    struct Log {
        int64_t at;
        std::string code, value;
    };
    std::vector<Log> logs;
    eng::sceneManager().loadSceneNow("scnMain");
    auto* analytic = ih::AppCore::thePC_Analytic;
    int seen = 0;
    // Quarter-second frames: the moments are counted in game seconds, not in frames.
    for (int i = 0; i < 2000 && dispatches() < 125; ++i) {
        driver.runFrame(0.25f);
        if (analytic->ccvLogsAsked != seen) {
            seen = analytic->ccvLogsAsked;
            logs.push_back({dispatches(), analytic->ccvLastLogCode, analytic->ccvLastLogValue});
        }
    }
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].at, 5);
    EXPECT_EQ(logs[0].code, "SceneStart");
    EXPECT_EQ(logs[0].value, "ccvDistrictId:1");
    EXPECT_EQ(logs[1].at, 60);
    EXPECT_EQ(logs[1].code, "EachMinute");
    EXPECT_EQ(logs[1].value, "Dist:1|Sec:60|DU:0|DH:0|DE:0");
    EXPECT_EQ(logs[2].at, 120);
}

TEST_F(CoreFrame, MainSceneReadsZeroSecondAndCamera) {
    eng::sceneManager().loadSceneNow("scnMain");
    driver.runFrame(1.0f / 60.0f);  // main start-up runs; the area loads at the frame's end
    EXPECT_EQ(eng::currentScene().name(), "scnArea");
    ih::AppCore::ccvSceneType = ih::SceneType::MAIN;  // as seen from inside the main scene
    EXPECT_EQ(ih::AppCore::getSecond(), 0);
    EXPECT_EQ(ih::AppCore::getCamPosition(), glm::vec3(0.0f));
}

TEST_F(CoreFrame, StoredDistrictAndDeveloperMode) {
    struct Case {
        bool dev;
        int stored;
        bool saved;
        int wantId;
        bool wantLoad;
    };
    const Case cases[] = {
        {false, 2, true, 2, true},
        {false, 3, false, 3, false},
        {true, 2, true, 932, false},  // developer mode: the test district, never the save
    };
    for (const Case& c : cases) {
        SetUp();
        ih::AppCore::Reset(ihtest::DeveloperStart(c.dev));
        ih::AppCore::InitComp();
        ih::AppCore::thePC_PlayerPrefs->Get_PreItemInt("DistrictId")->curValue = c.stored;
        ih::AppCore::thePC_PlayerPrefs->Get_PreItemInt("DistrictSaved")->curValue = c.saved;
        runUntilDispatches(1);
        auto* area = ih::AppCore::thePC_ScnArea;
        ASSERT_TRUE(area->theDistrict);
        EXPECT_EQ(area->theDistrict->ccvDistrictId, c.wantId);
        EXPECT_EQ(area->ccvIsLoadFromPlayerPrefs, c.wantLoad);
    }
}

// A save naming a district or field type the registry does not know cannot be played: it
// opens district 1 fresh, with the save emptied and every value back at its default.
TEST_F(CoreFrame, UnknownStoredDistrictOpensDistrictOneFresh) {
    struct Case {
        const char* key;
        int value;
    };
    for (const Case c : {Case{"DistrictId", 77}, Case{"FieldTypeId", 5}}) {
        SetUp();
        ih::AppCore::InitComp();
        auto* prefs = ih::AppCore::thePC_PlayerPrefs;
        prefs->Get_PreItemInt(c.key)->curValue = c.value;
        prefs->Get_PreItemInt("DistrictSaved")->curValue = 1;
        prefs->Get_PreItemInt("STATVCntAreaStart")->curValue = 40;
        prefs->SaveAll();
        runUntilDispatches(1);
        EXPECT_EQ(eng::currentScene().name(), "scnArea") << c.key;
        ASSERT_TRUE(ih::AppCore::thePC_ScnArea->theDistrict);
        EXPECT_EQ(ih::AppCore::thePC_ScnArea->theDistrict->ccvDistrictId, 1);
        EXPECT_FALSE(ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs);
        EXPECT_EQ(prefs->Get_PreItemInt(c.key)->curValue, 1);
        EXPECT_EQ(prefs->Get_PreItemInt("STATVCntAreaStart")->curValue, 1);  // this start only
        EXPECT_FALSE(eng::prefsStore().readAll().getInt(c.key)) << "the store was emptied";
    }
}

TEST_F(CoreFrame, AreaOpenedDirectlyGoesToMain) {
    eng::sceneManager().loadSceneNow("scnArea");
    driver.runFrame(1.0f / 60.0f);
    EXPECT_EQ(eng::currentScene().name(), "scnMain");
    EXPECT_TRUE(only("ResetComp").empty());
}

TEST_F(CoreFrame, AutoSaveAfterFiveSeconds) {
    // In the first area of a process tmcSave is 0: a resumed second above 5 saves at once.
    ih::AppCore::InitComp();
    eng::sceneManager().loadSceneNow("scnMain");
    ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr("LAVSecond")->curValue = "100";
    for (int i = 0; i < 10 && dispatches() == 0; ++i) driver.runFrame(1.0f / 60.0f);
    auto* area = ih::AppCore::thePC_ScnArea;
    EXPECT_EQ(area->ccvSaveCount, 1);
    EXPECT_EQ(area->tmcSave, 100);
    for (int i = 0; i < 10000 && dispatches() < 8; ++i) driver.runFrame(1.0f / 60.0f);
    // Seconds 101..107 seen: the next save comes when more than 5 have passed (at 106).
    EXPECT_EQ(area->ccvSaveCount, 2);
    EXPECT_EQ(area->tmcSave, 106);
    EXPECT_EQ(ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr("LAVSecond")->curValue, "106");
    EXPECT_EQ(ih::AppCore::thePC_PlayerPrefs->Get_PreItemInt("DistrictSaved")->curValue, 1);
}

}  // namespace
