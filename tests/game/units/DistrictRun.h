#pragma once
// A district opened through the real start-up, as a headless run with --district does it,
// with its frame driver and input script, a floor under the whole district, and everything
// put back when the run ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/frame_setup.h"
#include "engine/core/engine_reset.h"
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
#include "game/core/PrsCore_ScnArea.h"
#include "tests/game_test.h"

namespace unittest {

class DistrictRun {
  public:
    DistrictRun(const std::string& prmName, int prmDistrictId, const std::string& prmScript)
        : dir(std::filesystem::temp_directory_path() / prmName) {
        std::filesystem::create_directories(dir);
        eng::paths::setDataDir(dir.string());
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        eng::resetEngine();
        std::string error;
        auto parsed = eng::parseInputScript(prmScript, error);
        EXPECT_TRUE(parsed) << error;
        if (parsed)
            script = std::make_unique<eng::InputScriptDriver>(std::move(*parsed), "scnArea");
        if (!script) return;
        app::installGameHooks(frames, *script);
        // Straight into play, as a scripted run opens a district.
        ih::StartGame(ihtest::PlayStart(prmDistrictId));
    }
    ~DistrictRun() {
        eng::resetEngine();
        ih::AppCore::Reset();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        std::filesystem::remove_all(dir);
    }

    // Frames of dt until the area scene runs (at most 600); true when it does.
    bool reachArea(float dt) {
        int n = 0;
        while (script && !script->started() && n++ < 600) frames.runFrame(dt);
        return script && script->started();
    }
    // The floor the world builders will lay, under the whole district.
    void layFloor() {
        eng::GameObject* g = eng::currentScene().createObject("goGround");
        g->transform().setPosition({0, -0.5f, 0});
        g->transform().setLocalScale({3000, 1, 3000});
        g->addComponent<eng::BoxCollider>();
        g->setTag("Ground");
    }

    std::filesystem::path dir;
    std::unique_ptr<eng::InputScriptDriver> script;
    eng::FrameDriver frames;
};

}  // namespace unittest
