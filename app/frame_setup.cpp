#include "app/frame_setup.h"

#include <cstdio>

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/quality.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"

namespace app {

bool prepareRendering(const Options& o) {
    if (!o.assetsDir.empty()) eng::resources().setAssetRoot(o.assetsDir);
    if (!o.quality.empty() && !eng::quality().setLevelByName(o.quality)) {
        std::string names;
        for (const std::string& n : eng::quality().names())
            names += (names.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "ironhive: unknown quality level \"%s\" (one of: %s)\n",
                     o.quality.c_str(), names.c_str());
        return false;
    }
    return true;
}

bool loadScript(const std::string& path, eng::InputScriptDriver& script, std::string& error) {
    if (path.empty()) return true;
    auto parsed = eng::loadInputScript(path, error);
    if (!parsed) return false;
    // Its clock starts with the first frame of the area scene.
    script = eng::InputScriptDriver(std::move(*parsed), "scnArea");
    return true;
}

void installGameHooks(eng::FrameDriver& driver, eng::InputScriptDriver& script,
                      std::function<void()> pumpEvents) {
    driver.hooks().pollInput = [&script, pump = std::move(pumpEvents)] {
        eng::input().beginFrame();
        if (pump) pump();
        script.poll(eng::input());
        eng::ui().processPointers(eng::sceneManager().current(), eng::input());
    };
    eng::installPhysics(driver);
    driver.hooks().layoutUi = [] { eng::ui().update(eng::sceneManager().current()); };
}

}  // namespace app
