// --benchmark: district 1 played fresh with the built-in drive, in the window or offscreen,
// timing every frame of play; prints one `benchmark:` line.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/benchmark_drive.h"
#include "app/benchmark_line.h"
#include "app/commands.h"
#include "app/frame_setup.h"
#include "app/game_start.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/process_clock.h"
#include "engine/platform/window.h"
#include "engine/platform/window_offscreen.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/resources/font_text_measurer.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/frame_stats.h"
#include "engine/ui/ui_system.h"
#include "game/core/GameScenes.h"

namespace app {

namespace {

// Where the frames go: the window (vsync off, so the renderer sets the pace), or an offscreen
// target that needs no display.
class BenchmarkSurface {
  public:
    bool open(const Options& o, std::string& error) {
        offscreen_ = o.offscreen;
        width_ = o.width;
        height_ = o.height;
        if (offscreen_ ? !context_.create(&error)
                       : !window_.open("Iron Hive", o.width, o.height, false, &error))
            return false;
        const bool ready =
            offscreen_ ? renderer_.init(context_.isGles()) && target_.ensure(o.width, o.height)
                       : renderer_.init(false);
        if (!ready) {
            error = "the GL context cannot run the renderer";
            return false;
        }
        if (!offscreen_)
            window_.setEventListener([](const void* e) { eng::input().handleSdlEvent(e); });
        return true;
    }
    int width() const { return offscreen_ ? width_ : window_.width(); }
    int height() const { return offscreen_ ? height_ : window_.height(); }
    uint32_t framebuffer() const { return offscreen_ ? target_.framebuffer() : 0; }
    eng::Renderer& renderer() { return renderer_; }
    // Window events; false once the window was closed.
    bool pump() { return offscreen_ || window_.pollEvents(); }
    // The frame is done when it is on screen, or offscreen when the driver has drawn it all.
    void present() {
        if (offscreen_)
            renderer_.finish();
        else
            window_.swap();
    }

  private:
    bool offscreen_ = false;
    eng::Window window_;
    eng::OffscreenContext context_;
    eng::Renderer renderer_;
    eng::RenderTarget target_;
    int width_ = 0, height_ = 0;
};

}  // namespace

int runBenchmark(const Options& o) {
    if (!prepareRendering(o)) return 2;
    // The player's save is left as it was: the benchmark plays district 1 fresh, in memory.
    eng::setPrefsStore(std::make_unique<eng::MemoryStore>());

    BenchmarkSurface surface;
    std::string error;
    if (!surface.open(o, error)) {
        std::fprintf(stderr, "ironhive: cannot run the benchmark: %s\n", error.c_str());
        return 1;
    }
    chooseQualityForDevice(surface.renderer().deviceName(), false);
    const double seconds = *o.benchmark;
    eng::InputScriptDriver script(benchmarkDrive(seconds + 1.0), "scnArea");
    eng::audio().open(o.offscreen);
    eng::ui().setTextMeasurer(std::make_shared<eng::FontTextMeasurer>());
    eng::FrameDriver driver;
    bool open = true;
    installGameHooks(driver, script, [&] {
        open = surface.pump();
        if (auto* d = dynamic_cast<eng::DesktopDevice*>(&eng::device()))
            d->setScreenSize(surface.width(), surface.height());
    });
    driver.hooks().render = [&] {
        surface.renderer().renderScene(surface.width(), surface.height(), surface.framebuffer(),
                                       &eng::ui().drawList());
        surface.renderer().drawUi(eng::ui().drawList(), surface.width(), surface.height(),
                                  surface.framebuffer());
    };
    ih::StartGame(gameStartFor(o));

    // Play starts with the first frame that begins in the area scene: its start pass builds
    // the district and the frame shows it.
    using Clock = std::chrono::steady_clock;
    eng::FrameStats frames;
    frames.reserve(static_cast<size_t>(seconds * 240.0) + 16);
    double startSeconds = -1.0;
    double cpuStart = 0.0;  // process CPU seconds at the first timed frame's start
    auto last = Clock::now();
    float dt = 1.0f / 60.0f;
    while (open && !eng::device().quitRequested() && frames.totalSeconds() < seconds) {
        const bool playing = eng::sceneManager().current().name() == "scnArea";
        driver.runFrame(dt);
        surface.present();
        const auto now = Clock::now();
        const double took = std::chrono::duration<double>(now - last).count();
        last = now;
        dt = driver.nextFrameSeconds(static_cast<float>(took));
        if (!playing) continue;
        if (startSeconds < 0.0) {
            startSeconds = eng::secondsSinceProcessStart();
            cpuStart = eng::processCpuSeconds();
        } else {
            frames.add(took);
        }
    }
    if (frames.count() == 0) {
        std::fprintf(stderr, "ironhive: the benchmark ended before play began\n");
        return 1;
    }
    const eng::FrameSummary s = frames.summary();
    // CPU time per timed frame: steadier than the frame rate where other programs share the
    // machine, and it shows what the raster threads cost beside the main thread.
    const double cpuMs =
        (eng::processCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(frames.count());
    std::printf("%s\n",
                benchmarkLine(s, surface.renderer().deviceName(), startSeconds, cpuMs).c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace app
