/*
 * Copies the parsed options into what starts a game and into the desktop device's screen, so the
 * settings must be final before the first call.
 */
#include "app/game_start.h"

#include "engine/platform/device.h"

namespace app {

ih::GameStart gameStartFor(const Options& o) {
    ih::GameStart start;
    start.developerMode = o.dev;
    start.districtId = o.district;
    // An explicit --district wins: --benchmark 30 --district 5 starts in 5.
    if (o.benchmark && !o.district) start.districtId = 1;
    start.skipGoalCard = o.skipGoalCard || o.benchmark;
    if (o.seed) start.seed = *o.seed;
    start.settings = ih::PlayerSettings::Get();
    return start;
}

void useScreenOf(const Options& o) {
    if (auto* d = dynamic_cast<eng::DesktopDevice*>(&eng::device())) {
        d->setScreenSize(o.width, o.height);
        d->setPixelRatio(o.pixelRatio);
        d->setTouchScreen(o.touchScreen);
    }
}

}  // namespace app
