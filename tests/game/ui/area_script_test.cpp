// The area scene played by an input script through the frame driver, as a headless run
// does it: the script's keys reach the helm, and the helm turns the free camera.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/frame_setup.h"
#include "engine/input/input.h"
#include "engine/input/input_script_driver.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/ui/Mbv_Ui_Helm.h"
#include "tests/game_test.h"

namespace {

// A data folder of its own, removed after the engine and the core have let go of it.
class AreaScriptTest : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        std::filesystem::create_directories(dir);
        eng::paths::setDataDir(dir.string());
    }
    void TearDown() override {
        GameTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "ironhive_area_script_test";
};

TEST_F(AreaScriptTest, ScriptedKeysSteerTheFreeCamera) {
    std::string error;
    auto script = eng::parseInputScript("0.5 down D\n1.5 up D", error);
    ASSERT_TRUE(script) << error;
    eng::InputScriptDriver driver(std::move(*script), "scnArea");
    eng::FrameDriver frames;
    app::installGameHooks(frames, driver);
    ih::StartGame(ihtest::PlayStart());

    auto camera = [] {
        ih::MbvCore_ScnArea* area = ih::AppCore::crArea.get();
        return area ? area->theCamera.get() : nullptr;
    };
    int n = 0;
    while (!driver.started() && n++ < 600) frames.runFrame(1.0f / 60.0f);
    ASSERT_TRUE(driver.started());
    ASSERT_NE(camera(), nullptr);
    for (int i = 0; i < 60; ++i) frames.runFrame(1.0f / 60.0f);  // D held for half a second
    const ih::PlayerHelm& helm = ih::AppCore::crArea->thePlayerHelm;
    EXPECT_TRUE(helm.Vals().isDragging_Helm);
    EXPECT_NEAR(helm.Vals().ccvDifX, 60.0f, 2.0f);
    EXPECT_GT(helm.Keys().x, 0.0f);
    for (int i = 0; i < 60; ++i) frames.runFrame(1.0f / 60.0f);
    EXPECT_FALSE(helm.Vals().isDragging_Helm);
    // Without a vehicle to drive, the helm turned the camera itself to the right.
    if (ih::AppCore::theUser &&
        ih::AppCore::theUser->ccvPlayerMoveMode == ih::PlayerMoveMode::FREE_MOVE) {
        const glm::vec3 f = camera()->transform().forward();
        EXPECT_GT(std::atan2(f.x, f.z), 0.1f);
    }
}

}  // namespace
