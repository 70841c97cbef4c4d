// ironhive: the game's entry point. Parses the command line, prepares the user directories
// and the log, and runs the chosen command (headless, in a window, offscreen screenshot, benchmark,
// or one of the printing commands).

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/options.h"
#include "app/save_store.h"
#include "engine/ads/local_ads.h"
#include "engine/audio/audio_system.h"
#include "engine/net/analytics_service.h"
#include "engine/net/http_client.h"
#include "engine/platform/dir_lock.h"
#include "engine/platform/exit_signals.h"
#include "engine/platform/log.h"
#include "engine/platform/malloc_arenas.h"
#include "engine/platform/paths.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/resources/asset_manifest.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/persistence/PlayerSettings.h"

int main(int argc, char** argv) {
    eng::shareMallocArenas();
    std::string error;
    const auto parsed = app::parseOptions(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "ironhive: %s\n", error.c_str());
        return 2;
    }
    const app::Options& o = *parsed;
    if (o.help) {
        std::fputs(app::usageText(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("ironhive %s\n", ih::AppCore::ccvVersion.c_str());
        return 0;
    }

    if (!o.dataDir.empty()) eng::paths::setDataDir(o.dataDir);
    if (!o.configDir.empty()) eng::paths::setConfigDir(o.configDir);
    // Reading a save changes nothing: no data folder is made, no log file written and no lock
    // taken (its lines go to stderr only).
    if (o.printSave) {
        app::chooseSaveStore(o);
        return app::runPrintSave(o);
    }
    if (!eng::paths::ensureDir(eng::paths::dataDir(), &error)) {
        std::fprintf(stderr, "ironhive: unusable data directory: %s\n", error.c_str());
        return 2;
    }
    // Two games on one data directory would overwrite each other's saves. Describing a
    // district changes nothing and needs no lock. Held until the process ends, after the save
    // store (opened later) is closed.
    static eng::DirLock dataLock;
    if (!o.describeDistrict) {
        const eng::DirLock::Result locked = dataLock.acquire(eng::paths::dataDir(), &error);
        if (locked == eng::DirLock::Result::Busy) {
            std::fprintf(stderr, "ironhive: another game is running on the data directory %s\n",
                         eng::paths::dataDir().c_str());
            return 1;
        }
        if (locked == eng::DirLock::Result::Failed) {
            std::fprintf(stderr, "ironhive: unusable data directory: %s\n", error.c_str());
            return 2;
        }
    }
    eng::log::openFile(eng::paths::dataDir() + "/ironhive.log");
    eng::settings().load(eng::paths::configDir() + "/settings.toml");
    // The player's settings, with this run's command-line choices over them.
    ih::PlayerSettings& playerSettings = ih::PlayerSettings::Get();
    playerSettings.Use(eng::settings(), eng::paths::configDir() + "/settings.toml");
    if (!o.language.empty())
        playerSettings.OverrideLanguage(*ih::PlayerSettings::LanguageFromName(o.language));
    if (o.fullscreen) playerSettings.OverrideFullscreen(*o.fullscreen);
    if (!o.quality.empty()) playerSettings.OverrideQuality(o.quality);
    playerSettings.ApplyToEngine();
    if (o.seed) eng::random().setSeed(*o.seed);
    // A desktop has no advertising network: the built-in provider shows test panels.
    eng::setAdsService(std::make_unique<eng::LocalAds>("Externals/Fonts/Tahoma/TAHOMABD"));
    // Nor a platform analytics service: events are kept in a local file.
    eng::setAnalyticsService(
        std::make_unique<eng::FileAnalytics>(eng::paths::dataDir() + "/analytics.log"));
    ih::AppCore::isDeveloperMode = o.dev;
    // A benchmark measures play, not a card waiting for a press.
    ih::AppCore::isGoalCardShown = !o.skipGoalCard && !o.benchmark;
    // Developer runs and the test districts never write the player's save.
    app::chooseSaveStore(o);

    if (o.describeDistrict) return app::runDescribeDistrict(o);

    if (o.district) {
        // The main scene opens it fresh, whatever the save names.
        const std::vector<int>& ids = ih::PrsCore_Districts::AllDistrictIds();
        if (std::find(ids.begin(), ids.end(), *o.district) == ids.end()) {
            std::fprintf(stderr, "ironhive: no district with id %d\n", *o.district);
            return 2;
        }
        ih::PrsCore_ScnArea::ccvOpenDistrictId_Once = *o.district;
    }
#if defined(__EMSCRIPTEN__)
    // The page's animation frames drive the game from here on, and the page outlives main().
    if (!o.headless) return app::runBrowser(o);
#endif
    // A folder that is not the game's asset folder at all (a mistyped --assets, an empty one)
    // would be played with every resource missing.
    if (!o.assetsDir.empty()) eng::resources().setAssetRoot(o.assetsDir);
    if (!eng::checkAssetFolder(eng::resources().assetRoot(), &error)) {
        std::fprintf(stderr, "ironhive: %s\n", error.c_str());
        return 2;
    }
    // From here on a shutdown, a logout or Ctrl+C ends the game in its own time, saving as
    // Quit Game does.
    eng::catchExitSignals();
    const int rc = !o.screenshot.empty() ? app::runScreenshot(o)
                   : o.benchmark         ? app::runBenchmark(o)
                   : o.headless          ? app::runHeadless(o)
                                         : app::runWindow(o);
    // The game goes before the devices its objects use: the scene's objects (with their sound
    // sources and bodies) are destroyed while the audio device and the physics world still
    // exist, whatever order the process would tear its statics down in.
    eng::sceneManager().reset();
    eng::audio().close();
    // Requests still under way are abandoned: a slow log server never holds up the exit.
    eng::http().shutdown();
    return rc;
}
