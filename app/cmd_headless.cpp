#include <chrono>
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "app/frame_setup.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_script_driver.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_driver.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_GamePauser.h"

namespace app {

int runHeadless(const Options& o) {
    // A bad input script stops the run before the game starts.
    eng::InputScriptDriver script;
    std::string error;
    if (!loadScript(o.inputScript, script, error)) {
        std::fprintf(stderr, "ironhive: %s\n", error.c_str());
        return 2;
    }
    if (!o.assetsDir.empty()) eng::resources().setAssetRoot(o.assetsDir);
    eng::audio().open(true);
    eng::FrameDriver driver;
    eng::HeadlessRunner runner(driver, o.frameTime);
    installGameHooks(driver, script);
    ih::StartGame();

    const auto wallStart = std::chrono::steady_clock::now();
    const double target = o.seconds.value_or(60.0);
    auto dispatched = []() -> int64_t {
        ih::MbvCore_ScnArea* area = ih::AppCore::crArea.get();
        return area ? area->ccvSceneSecond : 0;
    };
    // A bound on frames, so that a game that never reaches the area cannot hang the run.
    const long maxFrames = static_cast<long>((target + 10.0) / o.frameTime * 4.0) + 1000;
    // The player may also quit through the main menu (an input script can press it).
    const long frames = runner.run(
        [&] { return dispatched() >= target || eng::device().quitRequested(); }, maxFrames);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::printf(
        "summary: game_seconds=%lld frames=%ld wall_s=%.3f scene=%s game_second=%lld "
        "objects=%zu unresolved=%d paused=%d\n",
        static_cast<long long>(dispatched()), frames, wall,
        eng::sceneManager().current().name().c_str(),
        static_cast<long long>(ih::AppCore::getSecond()),
        eng::sceneManager().current().objectCount(), eng::resources().unresolvedCount(),
        ih::AppCore::thePC_GamePauser && ih::AppCore::thePC_GamePauser->IsGamePaused() ? 1 : 0);
    if (eng::device().quitRequested()) {
        eng::log::info("quit from the game after " + std::to_string(dispatched()) +
                       " game seconds");
        return 0;
    }
    if (dispatched() < target) {
        eng::log::error("the area scene did not reach " + std::to_string(target) + " game seconds");
        return 1;
    }
    return 0;
}

}  // namespace app
