#pragma once
// One district played headless through the frame driver, as a run with --district does it: a
// data directory and an empty store of its own, the game's frame hooks with an input script,
// and the game started and run until the area scene is up. Everything is torn down again at
// the end, so that the next test starts from nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frame_setup.h"
#include "engine/input/input.h"
#include "engine/input/input_script_driver.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/paths.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/PrsCore_ScnArea.h"

namespace gametest {

class DistrictPlay {
  public:
    DistrictPlay(const std::string& prmName, int prmDistrictId, const std::string& prmScript)
        : dir_(std::filesystem::temp_directory_path() / prmName) {
        std::filesystem::create_directories(dir_);
        eng::paths::setDataDir(dir_.string());
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        eng::sceneManager().reset();
        eng::time().reset();
        eng::input().reset();
        eng::ui().reset();
        eng::resetPhysics();
        std::string error;
        auto parsed = eng::parseInputScript(prmScript, error);
        EXPECT_TRUE(parsed) << error;
        script = std::make_unique<eng::InputScriptDriver>(
            parsed ? std::move(*parsed) : eng::InputScript{}, "scnArea");
        app::installGameHooks(frames, *script);
        ih::PrsCore_ScnArea::ccvOpenDistrictId_Once = prmDistrictId;
        ih::StartGame();
    }
    ~DistrictPlay() {
        eng::sceneManager().reset();
        eng::ui().reset();
        eng::input().reset();
        eng::time().reset();
        ih::AppCore::Reset();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        std::filesystem::remove_all(dir_);
    }
    // Frames of dt until the script has started (the area scene is up); false when it never did.
    bool RunUntilStarted(float dt) {
        for (int n = 0; !script->started() && n < 600; ++n) frames.runFrame(dt);
        return script->started();
    }

    std::unique_ptr<eng::InputScriptDriver> script;
    eng::FrameDriver frames;

  private:
    std::filesystem::path dir_;
};

}  // namespace gametest
