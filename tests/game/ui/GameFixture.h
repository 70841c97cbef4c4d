#pragma once
// The whole game run headless through the frame driver, as a run with --district does it, with
// a store in memory: the area of a district is open, the player drives the car, the interface
// is built. Frames are stepped by the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_PlayerConsole.h"
#include "game/units/MbvVehicle.h"
#include "tests/game_test.h"

namespace gametest {

class GameFixture : public ihtest::GameDataDirTest {
  protected:
    static constexpr float kDt = 1.0f / 30.0f;

    GameFixture() : GameDataDirTest("ironhive_console_") {}

    void SetUp() override {
        GameDataDirTest::SetUp();
        std::string error;
        auto parsed = eng::parseInputScript("", error);
        ASSERT_TRUE(parsed) << error;
        script = std::make_unique<eng::InputScriptDriver>(std::move(*parsed), "scnArea");
        app::installGameHooks(frames, *script);
    }

    // Opens a district fresh and runs until its area is up, with a floor under the car.
    void open(int prmDistrictId) { open(ihtest::PlayStart(prmDistrictId)); }
    // The same with a start of the test's own (its district named).
    void open(const ih::GameStart& prmStart) {
        ih::StartGame(prmStart);
        runUntilArea(prmStart.districtId.value_or(0));
    }
    // Frames until the area scene of that district has started.
    void runUntilArea(int prmDistrictId) {
        for (int n = 0; n < 600; ++n) {
            frames.runFrame(kDt);
            const auto& d = ih::AppCore::thePC_ScnArea->theDistrict;
            if (ih::AppCore::crArea && ih::AppCore::crArea->theUi && d &&
                d->ccvDistrictId == prmDistrictId &&
                eng::sceneManager().current().name() == "scnArea" && user() && user()->isFocused())
                break;
        }
        ASSERT_TRUE(ih::AppCore::crArea);
        ASSERT_EQ(ih::AppCore::thePC_ScnArea->theDistrict->ccvDistrictId, prmDistrictId);
        ASSERT_NE(console(), nullptr);
        ASSERT_NE(car(), nullptr);
        eng::GameObject* g = eng::currentScene().createObject("goFloor");
        g->transform().setPosition({0, -0.5f, 0});
        g->transform().setLocalScale({3000, 1, 3000});
        g->addComponent<eng::BoxCollider>();
        g->setTag("Ground");
    }
    void run(float prmSeconds) {
        const int n = static_cast<int>(prmSeconds / kDt + 0.5f);
        for (int i = 0; i < n; ++i) frames.runFrame(kDt);
    }

    static ih::User* user() { return ih::AppCore::theUser; }
    static ih::MbvVehicle* car() { return user() ? user()->scrVehicle.get() : nullptr; }
    static ih::MbvUi_ScnArea* ui() {
        return ih::AppCore::crArea ? ih::AppCore::crArea->theUi.get() : nullptr;
    }
    static ih::Mbv_Ui_PlayerConsole* console() {
        return ui() ? ui()->scr_Ui_PlayerConsole.get() : nullptr;
    }
    static std::string pref(const char* key) {
        const ih::PrefItemStr* item = ih::AppCore::thePC_PlayerPrefs->Get_PreItemStr(key);
        return item ? item->curValue : std::string();
    }

    std::unique_ptr<eng::InputScriptDriver> script;
    eng::FrameDriver frames;
};

}  // namespace gametest
