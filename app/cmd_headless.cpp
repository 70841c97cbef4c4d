#include <chrono>
#include <cstdio>
#include <string>

#include "app/commands.h"
#include "app/frame_setup.h"
#include "app/game_start.h"
#include "app/run_summary.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_script_driver.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_system.h"
#include "game/bot/BotDriver.h"
#include "game/core/GameScenes.h"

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
    useScreenOf(o);
    eng::audio().open(true);
    eng::ui().setDrawing(false);  // nothing is shown
    eng::FrameDriver driver;
    eng::HeadlessRunner runner(driver, o.frameTime);
    ih::BotDriver bot;
    installGameHooks(driver, script, {}, o.autoplay ? &bot : nullptr);
    // Nothing is drawn, so the frame's layout step has no one to serve: pointer input lays the
    // interface out itself before it looks for hits, and --dump-ui and the computer driver lay
    // out what they read.
    driver.hooks().layoutUi = nullptr;
    ih::StartGame(gameStartFor(o));

    const auto wallStart = std::chrono::steady_clock::now();
    // The run counts the script's clock: unscaled seconds from the first frame of the first
    // area, through pauses and district changes alike.
    const double target = o.seconds.value_or(60.0);
    const long frames = runner.run(
        [&] {
            // The player may also quit through the main menu (an input script can press it).
            return eng::device().quitRequested() ||
                   (script.started() && script.seconds() + 1e-6 >= target);
        },
        maxHeadlessFrames(target, o.frameTime));
    RunFigures run;
    run.scriptSeconds = script.seconds();
    run.frames = frames;
    run.bot = o.autoplay ? &bot : nullptr;
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::printf("%s\n", summaryLine(run).c_str());
    if (o.dumpUi)
        std::fputs(uiDumpLines(eng::device().screenWidth(), eng::device().screenHeight()).c_str(),
                   stdout);
    if (!script.started()) {
        eng::log::error("the game never reached an area scene");
        return 1;
    }
    return 0;
}

}  // namespace app
