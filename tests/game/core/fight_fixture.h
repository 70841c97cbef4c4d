#pragma once
// The real game run in this process as a headless run does it (the app's frame set-up, an input
// script on the unscaled clock, the prefs in memory), with helpers to look at the interface the
// way --dump-ui shows it and to decide a fight at a chosen moment.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/frame_setup.h"
#include "engine/input/input.h"
#include "engine/input/input_script_driver.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"
#include "tests/game_test.h"

namespace fighttest {

class FightFixture : public ihtest::GameTest {
  protected:
    // Frames of a tenth of a second keep these runs short.
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        GameTest::SetUp();
        if (!keepStore) eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
    }
    void TearDown() override {
        GameTest::TearDown();
        eng::closePrefsStore();
    }

    // Starts the game on that district (fresh), playing `script` (input script lines).
    void start(std::optional<int> district, const std::string& script = "") {
        std::string error;
        auto parsed = eng::parseInputScript(script, error);
        ASSERT_TRUE(parsed) << error;
        driver = eng::InputScriptDriver(std::move(*parsed), "scnArea");
        app::installGameHooks(frames, driver);
        ih::StartGame(ihtest::PlayStart(district));
        runUntil([&] { return driver.started(); });
        ASSERT_TRUE(driver.started());
    }
    // Runs frames until the script clock reads `seconds`.
    void runTo(double seconds) {
        runUntil([&] { return driver.seconds() + 1e-6 >= seconds; });
    }
    template <class Done>
    void runUntil(Done&& done, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames && !done(); ++i) frames.runFrame(kFrame);
    }

    // The visible element at that name path (as --dump-ui prints it), if any.
    static std::optional<eng::UiElementInfo> element(const std::string& path) {
        for (auto& e : eng::describeUi(eng::currentScene(), {1280.0f, 720.0f}))
            if (e.path == path) return e;
        return std::nullopt;
    }

    static ih::MbvVehicle* car() {
        return ih::AppCore::theUser ? ih::AppCore::theUser->scrVehicle.get() : nullptr;
    }
    static ih::Race* race(int prmRaceId) {
        return ih::AppCore::thePC_Races->get_Race_By_RaceId(prmRaceId);
    }
    // A hit beyond any health on the unit, as the fight's last projectile would deal.
    static void destroy(ih::MbvUnit* unit) {
        ASSERT_NE(unit, nullptr);
        ih::AppCore::thePC_Units->DamageUnit(nullptr, unit, nullptr, unit->ccvHealth + 1000000);
    }
    // The enemy's units that decide the fight, destroyed one by one until it is decided.
    static void winTheFight() {
        for (ih::MbvUnit* u : ih::AppCore::thePC_Units->Get_Units()) {
            if (ih::AppCore::thePC_ScnArea->ccvFightResult != ih::FightResult::NONE) return;
            if (u->ccvRaceId != 2 && u->isCountedForFinishGame) destroy(u);
        }
    }
    static int prefInt(const char* key) {
        return ih::AppCore::thePC_PlayerPrefs->Get_PreItemInt(key)->curValue;
    }

    bool keepStore = false;
    eng::FrameDriver frames;
    eng::InputScriptDriver driver;
};

}  // namespace fighttest
