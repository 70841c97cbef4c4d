// Playing in a window, and rendering offscreen for a screenshot.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/commands.h"
#include "app/frame_setup.h"
#include "app/game_start.h"
#include "app/run_summary.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/window.h"
#include "engine/platform/window_offscreen.h"
#include "engine/render/capture.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/resources/font_text_measurer.h"
#include "engine/resources/resources.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_system.h"
#include "game/bot/BotDriver.h"
#include "game/core/GameQuit.h"
#include "game/core/GameScenes.h"

// Mesa's drivers keep a few allocations until the process ends; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this by its fixed name when it is linked in, and skips leaks whose stack
    // matches one of the patterns, one per line.
    return "leak:libxml2.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\n"
           "leak:libgallium\nleak:libX11\nleak:libSDL2\nleak:libdbus\n";
}

namespace app {

namespace {

std::string screenshotName() {
    const std::time_t now = std::time(nullptr);
    // The stamp takes 15 characters and a terminator, as in 20300131_235959 for local time.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", std::localtime(&now));
    return eng::paths::dataDir() + "/screenshot_" + stamp + ".png";
}

}  // namespace

// Returns 2 when the rendering setup or the input script fails, 1 when there is no window or no
// working renderer, and 0 after play. The hooks hold references to the locals here, so frames may
// run only while this function does.
int runWindow(const Options& o) {
    if (!prepareRendering(o)) return 2;
    eng::Window window;
    std::string error;
    // The display is asked about first, and a failure there skips the opening, so the error text
    // printed below belongs to the step that failed.
    if (!eng::Window::displayAvailable(&error) ||
        !window.open("Iron Hive", o.width, o.height, eng::device().vsync(), &error)) {
        std::fprintf(stderr,
                     "ironhive: no display to open a window on (%s); play needs an X or Wayland "
                     "server: use --headless to run without a window, or --screenshot FILE to "
                     "render one picture offscreen\n",
                     error.c_str());
        return 1;
    }
    window.setFullscreen(eng::device().fullscreen());
    // Taken after the first fullscreen setting, so that the frame hook acts only on choices made
    // from here on.
    unsigned displayRevision = eng::device().displayRevision();
    eng::Renderer renderer;
    if (!renderer.init(false)) {
        std::fprintf(stderr, "ironhive: the GL context cannot run the renderer\n");
        return 1;
    }
    chooseQualityForDevice(renderer.deviceName(), true);
    eng::InputScriptDriver script;
    if (!loadScript(o.inputScript, script, error)) {
        std::fprintf(stderr, "ironhive: %s\n", error.c_str());
        return 2;
    }
    eng::audio().open(false);
    eng::ui().setTextMeasurer(std::make_shared<eng::FontTextMeasurer>());
    window.setEventListener([](const void* e) { eng::input().handleSdlEvent(e); });
    // Written by the event hook inside runFrame and read by the loop, so the frame in which the
    // window closes is still finished and swapped.
    bool open = true;
    eng::FrameDriver driver;
    ih::BotDriver bot;
    installGameHooks(
        driver, script,
        [&] {
            open = window.pollEvents();
            // The window's close button leaves as Quit Game does.
            if (!open) ih::QuitGame("the window was closed");
            // The player's display choices reach the window; F11 is told back to the device.
            eng::Device& dev = eng::device();
            // The revision is compared first: a new choice also makes the two fullscreen states
            // differ, and the other branch would then overwrite it with the window's old state.
            // With no new choice, a difference must come from the window.
            if (dev.displayRevision() != displayRevision) {
                displayRevision = dev.displayRevision();
                window.setFullscreen(dev.fullscreen());
                window.setVsync(dev.vsync());
            } else if (dev.fullscreen() != window.fullscreen()) {
                dev.noteFullscreen(window.fullscreen());
            }
            if (auto* d = dynamic_cast<eng::DesktopDevice*>(&eng::device()))
                d->setScreenSize(window.width(), window.height());
        },
        o.autoplay ? &bot : nullptr);
    driver.hooks().render = [&] {
        // Framebuffer 0 is the window's own. The interface is drawn second, over the scene.
        renderer.renderScene(window.width(), window.height(), 0, &eng::ui().drawList());
        renderer.drawUi(eng::ui().drawList(), window.width(), window.height(), 0);
    };
    ih::StartGame(gameStartFor(o));

    // The clock starts after StartGame, so the time spent starting does not count toward the first
    // frame. Later steps run from one loop start to the next and so include the swap.
    auto last = std::chrono::steady_clock::now();
    while (open && !eng::device().quitRequested()) {
        const auto now = std::chrono::steady_clock::now();
        const float dt = driver.nextFrameSeconds(std::chrono::duration<float>(now - last).count());
        last = now;
        driver.runFrame(dt);
        // The picture is read before the swap, since the back buffer's contents are undefined
        // after it.
        if (window.takeScreenshotRequest()) {
            const std::string file = screenshotName();
            std::string why;
            if (eng::captureToPng(0, window.width(), window.height(), file, &why))
                eng::log::info("screenshot written: " + file);
            else
                eng::log::warning("screenshot not written: " + why);
        }
        window.swap();
    }
    return 0;
}

// Draws into an offscreen target with no window and saves only the last frame. Returns 2 for
// settings, a size or a script it cannot use, and 1 when the GL setup or the writing of the
// picture fails.
int runScreenshot(const Options& o) {
    if (!prepareRendering(o)) return 2;
    // Each side must be 1 to 16384 pixels, checked before any context or target is made.
    if (o.width <= 0 || o.height <= 0 || o.width > 16384 || o.height > 16384) {
        std::fprintf(stderr, "ironhive: screenshot size %dx%d is out of range\n", o.width,
                     o.height);
        return 2;
    }
    eng::OffscreenContext context;
    std::string error;
    if (!context.create(&error)) {
        std::fprintf(stderr, "ironhive: no offscreen GL context: %s\n", error.c_str());
        return 1;
    }
    eng::Renderer renderer;
    eng::RenderTarget target;
    if (!renderer.init(context.isGles()) || !target.ensure(o.width, o.height)) {
        std::fprintf(stderr, "ironhive: the GL context cannot run the renderer\n");
        return 1;
    }
    useScreenOf(o);

    eng::InputScriptDriver script;
    if (!loadScript(o.inputScript, script, error)) {
        std::fprintf(stderr, "ironhive: %s\n", error.c_str());
        return 2;
    }
    eng::audio().open(true);
    eng::ui().setTextMeasurer(std::make_shared<eng::FontTextMeasurer>());
    eng::FrameDriver driver;
    ih::BotDriver bot;
    installGameHooks(driver, script, {}, o.autoplay ? &bot : nullptr);
    driver.hooks().render = [&] {
        renderer.renderScene(o.width, o.height, target.framebuffer(), &eng::ui().drawList());
        renderer.drawUi(eng::ui().drawList(), o.width, o.height, target.framebuffer());
    };
    ih::StartGame(gameStartFor(o));
    int frames = 0;
    if (o.seconds) {
        // As headless: the script clock decides, with a bound for a game that never plays.
        const long bound = maxHeadlessFrames(*o.seconds, o.frameTime);
        // The script clock counts only once the script has started, so even a request for 0
        // seconds waits for play to begin. The small tolerance absorbs rounding: a sum that ends
        // at 0.9999999 instead of 1 would otherwise cost one more frame.
        while (frames < bound && !eng::device().quitRequested() &&
               !(script.started() && script.seconds() + 1e-6 >= *o.seconds)) {
            // Each step has the same length whatever the real time taken, so a slow machine draws
            // as many frames for the same script time as a fast one.
            driver.runFrame(o.frameTime);
            ++frames;
        }
    } else {
        // A quit (Quit Game, a signal to end) stops early; the picture shows where it was.
        const int asked = std::max(o.frames, 1);
        while (frames < asked && !eng::device().quitRequested()) {
            driver.runFrame(o.frameTime);
            ++frames;
        }
    }

    // Reached after an early quit as well; the target still holds the last frame drawn.
    if (!eng::captureToPng(target.framebuffer(), o.width, o.height, o.screenshot, &error)) {
        std::fprintf(stderr, "ironhive: cannot write the screenshot %s\n", error.c_str());
        return 1;
    }
    // Printed only once the picture is written. The frame count is of frames run, so after a quit
    // it can be lower than the number asked for.
    std::printf("screenshot: %s %dx%d frames=%d draw_calls=%d objects=%d unresolved=%d\n",
                o.screenshot.c_str(), o.width, o.height, frames, renderer.stats().drawCalls,
                renderer.stats().visibleObjects, eng::resources().unresolvedCount());
    if (o.dumpUi) std::fputs(uiDumpLines(o.width, o.height).c_str(), stdout);
    return 0;
}

}  // namespace app
