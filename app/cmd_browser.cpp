// Playing in a web browser: the page's canvas is the window, and the browser's animation frames
// drive the game, one game frame each (main() returns once the first is asked for). The game's
// state lives as long as the page. With `--benchmark` the same frames run the built-in drive and
// the `benchmark:` line goes to the page's console. The page can ask for the lines scripts read
// (`summary:` and `ui:`) at any moment through ironhive_report().

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/adaptive_quality.h"
#include "app/benchmark_drive.h"
#include "app/benchmark_line.h"
#include "app/commands.h"
#include "app/frame_setup.h"
#include "app/game_start.h"
#include "app/run_summary.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/process_clock.h"
#include "engine/platform/storage_flush.h"
#include "engine/platform/window.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/resources/font_text_measurer.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/frame_stats.h"
#include "engine/ui/ui_system.h"
#include "game/bot/BotDriver.h"
#include "game/core/GameScenes.h"
#include "game/persistence/PlayerSettings.h"

// The page's own reactions (web/index.html): play began, the game quit.
// clang-format off
EM_JS(void, ih_page_playing, (), {
    if (typeof ironhivePage !== "undefined") ironhivePage.playing();
});
EM_JS(void, ih_page_quit, (), {
    if (typeof ironhivePage !== "undefined") ironhivePage.quit();
});
// Fingers rather than a mouse: what the browser says of its screen.
EM_JS(int, ih_touch_screen, (), {
    return (navigator.maxTouchPoints > 0 || matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});
// clang-format on

namespace app {

namespace {

// The level a browser starts at when the settings name none; the first seconds of play move it.
constexpr const char* kFirstWebLevel = "Medium";

struct BrowserGame {
    Options options;
    eng::Window window;
    eng::Renderer renderer;
    eng::FrameDriver driver;
    eng::InputScriptDriver script;
    ih::BotDriver bot;
    std::unique_ptr<AdaptiveQuality> adapt;
    unsigned displayRevision = 0;
    double lastMs = 0.0;
    float dt = 1.0f / 60.0f;
    long frames = 0;
    bool playing = false;
    // --benchmark
    eng::FrameStats timed;
    double startSeconds = -1.0;
    double cpuStart = 0.0;
};

BrowserGame* game = nullptr;  // made once, kept for the page's life

void pumpEvents() {
    game->window.pollEvents();
    eng::Device& dev = eng::device();
    if (dev.displayRevision() != game->displayRevision) {
        game->displayRevision = dev.displayRevision();
        game->window.setFullscreen(dev.fullscreen());
    } else if (dev.fullscreen() != game->window.fullscreen()) {
        dev.noteFullscreen(game->window.fullscreen());
    }
    if (auto* d = dynamic_cast<eng::DesktopDevice*>(&eng::device())) {
        d->setScreenSize(game->window.width(), game->window.height());
        d->setPixelRatio(static_cast<float>(emscripten_get_device_pixel_ratio()));
        d->setTouchScreen(ih_touch_screen() != 0);
    }
}

void printBenchmark() {
    const double cpuMs = (eng::processCpuSeconds() - game->cpuStart) * 1000.0 /
                         static_cast<double>(std::max<size_t>(game->timed.count(), 1));
    std::printf("%s\n", benchmarkLine(game->timed.summary(), game->renderer.deviceName(),
                                      game->startSeconds, cpuMs)
                            .c_str());
    std::fflush(stdout);
}

// The quality level follows what the frames of play measure; each change is kept in the
// settings (the benchmark keeps its level).
void adaptQuality(double seconds) {
    if (!game->adapt || !game->adapt->addFrame(seconds)) return;
    eng::QualitySettings& q = eng::quality();
    q.setLevel(game->adapt->level());
    ih::PlayerSettings& settings = ih::PlayerSettings::Get();
    settings.SetQuality(q.current().name);
    settings.OverrideQuality(q.current().name);  // over the first level's override, if any
    eng::log::info("graphics quality from the frame times: " + q.current().name);
}

void runOneFrame(void*) {
    const double now = emscripten_get_now();
    const double took = game->lastMs > 0.0 ? (now - game->lastMs) / 1000.0 : 1.0 / 60.0;
    game->lastMs = now;
    const bool wasPlaying = game->playing;
    game->playing = eng::sceneManager().current().name() == "scnArea";
    if (game->playing && wasPlaying) {
        if (game->options.benchmark)
            game->timed.add(took);
        else
            adaptQuality(took);
    }
    if (game->playing && game->startSeconds < 0.0) {
        game->startSeconds = eng::secondsSinceProcessStart();
        game->cpuStart = eng::processCpuSeconds();
        ih_page_playing();
    }
    // A hidden page gets no frames; coming back counts as a quarter second at most.
    game->dt = game->driver.nextFrameSeconds(static_cast<float>(took));
    game->driver.runFrame(game->dt);
    ++game->frames;
    if (game->options.benchmark && game->timed.totalSeconds() >= *game->options.benchmark) {
        printBenchmark();
        emscripten_cancel_main_loop();
        ih_page_quit();
        return;
    }
    if (eng::device().quitRequested()) {
        emscripten_cancel_main_loop();
        eng::flushStorage();
        ih_page_quit();
    }
}

}  // namespace

int runBrowser(const Options& o) {
    if (!prepareRendering(o)) return 2;
    game = new BrowserGame;
    game->options = o;
    if (o.benchmark) {
        // As on the desktop: district 1 fresh, in memory, the player's save left alone.
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
    }
    std::string error;
    if (!game->window.open("Iron Hive", o.width, o.height, !o.benchmark, &error) ||
        !game->renderer.init(false)) {
        std::fprintf(stderr, "ironhive: no WebGL 2 context: %s\n", error.c_str());
        return 1;
    }
    ih::PlayerSettings& settings = ih::PlayerSettings::Get();
    const bool named = !o.quality.empty() || settings.Quality();
    if (!named) {
        // For this run only, until the frames have picked one (which the settings then keep).
        settings.OverrideQuality(kFirstWebLevel);
        eng::quality().setLevelByName(kFirstWebLevel);
    }
    if (!o.benchmark && o.quality.empty())
        game->adapt = std::make_unique<AdaptiveQuality>(eng::quality().level(),
                                                        eng::quality().levelCount(), !named);
    if (o.benchmark) {
        game->script = eng::InputScriptDriver(benchmarkDrive(*o.benchmark + 1.0), "scnArea");
    } else if (!loadScript(o.inputScript, game->script, error)) {
        std::fprintf(stderr, "ironhive: %s\n", error.c_str());
        return 2;
    }
    eng::audio().open(false);
    eng::ui().setTextMeasurer(std::make_shared<eng::FontTextMeasurer>());
    game->window.setEventListener([](const void* e) { eng::input().handleSdlEvent(e); });
    game->displayRevision = eng::device().displayRevision();
    installGameHooks(game->driver, game->script, pumpEvents, o.autoplay ? &game->bot : nullptr);
    game->driver.hooks().render = [] {
        const int w = game->window.width(), h = game->window.height();
        game->renderer.renderScene(w, h, 0, &eng::ui().drawList());
        game->renderer.drawUi(eng::ui().drawList(), w, h, 0);
    };
    ih::StartGame(gameStartFor(game->options));
    // The browser's own pace (its animation frames); main() returns and the page goes on.
    emscripten_set_main_loop_arg(&runOneFrame, nullptr, 0, false);
    return 0;
}

}  // namespace app

// The page asks for the lines scripts read: the `ui:` lines of the interface as drawn now (in
// canvas pixels of 1280 x 720), then the `summary:` line.
extern "C" EMSCRIPTEN_KEEPALIVE void ironhive_report() {
    if (!app::game) return;
    app::RunFigures run;
    run.scriptSeconds = app::game->script.seconds();
    run.frames = app::game->frames;
    run.wallSeconds = eng::secondsSinceProcessStart();
    run.bot = app::game->options.autoplay ? &app::game->bot : nullptr;
    // The summary comes last: a reader has every line once it has that one.
    std::fputs(app::uiDumpLines(app::game->window.width(), app::game->window.height()).c_str(),
               stdout);
    std::printf("%s\n", app::summaryLine(run).c_str());
    std::fflush(stdout);
}
