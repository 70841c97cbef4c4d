#include "app/frame_setup.h"

#include <cstdio>

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/device.h"
#include "engine/platform/exit_signals.h"
#include "engine/platform/log.h"
#include "engine/render/quality.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/ui_system.h"
#include "game/bot/BotDriver.h"
#include "game/core/GameQuit.h"
#include "game/persistence/PlayerSettings.h"

namespace app {

bool prepareRendering(const Options& o) {
    if (!o.assetsDir.empty()) eng::resources().setAssetRoot(o.assetsDir);
    // The option check has refused unknown names already.
    if (!o.quality.empty() && !eng::quality().setLevelByName(o.quality)) return false;
    return true;
}

namespace {
// The height the game's canvas keeps: its reference resolution is 1280 x 720, matched by height.
constexpr float kScriptReferenceHeight = 720.0f;
}  // namespace

bool loadScript(const std::string& path, eng::InputScriptDriver& script, std::string& error) {
    eng::InputScript parsed;
    if (!path.empty()) {
        auto loaded = eng::loadInputScript(path, error);
        if (!loaded) return false;
        parsed = std::move(*loaded);
    }
    // Its clock starts with the first frame of the area scene.
    script = eng::InputScriptDriver(std::move(parsed), "scnArea");
    // Pointer positions are canvas pixels of the 1280 x 720 reference screen.
    script.setPointerScale([] {
        const float h = static_cast<float>(eng::device().screenHeight());
        return h > 0.0f ? h / kScriptReferenceHeight : 1.0f;
    });
    return true;
}

long maxHeadlessFrames(double seconds, float frameTime) {
    // Start-up and every district change take a handful of frames; allow plenty.
    return static_cast<long>((seconds + 10.0) / frameTime * 4.0) + 1000;
}

void chooseQualityForDevice(const std::string& glRenderer, bool keep) {
    ih::PlayerSettings& s = ih::PlayerSettings::Get();
    if (s.Quality()) return;
    eng::QualitySettings& q = eng::quality();
    q.setLevel(q.levelForDevice({glRenderer, eng::usableProcessorCount()}));
    const std::string& name = q.current().name;
    eng::log::info("graphics quality for this device (" + glRenderer + ", " +
                   std::to_string(eng::usableProcessorCount()) + " processors): " + name);
    if (keep)
        s.SetQuality(name);
    else
        s.OverrideQuality(name);
}

void installGameHooks(eng::FrameDriver& driver, eng::InputScriptDriver& script,
                      std::function<void()> pumpEvents, ih::BotDriver* bot) {
    driver.hooks().pollInput = [&script, pump = std::move(pumpEvents), bot] {
        eng::input().beginFrame();
        if (pump) pump();
        // A signal to end (a shutdown, a logout, Ctrl+C, a closed terminal) quits as Quit Game
        // does, here in the frame: its handler only noted it.
        if (const int signal = eng::takeExitSignal())
            ih::QuitGame(eng::exitSignalName(signal) + " received: the game saves and quits");
        script.poll(eng::input());
        if (bot) bot->Poll(eng::input(), eng::time().unscaledDeltaTime());
        eng::ui().processPointers(eng::sceneManager().current(), eng::input());
    };
    eng::installPhysics(driver);
    driver.hooks().layoutUi = [] { eng::ui().update(eng::sceneManager().current()); };
}

}  // namespace app
