/*
 * Turns frame times into ticks: InitComp or SetInvTick sets the interval, then UpdateTick adds
 * each frame's time and reports whether a tick falls.
 */
#include "game/core/TimeOrganizer.h"

#include "engine/time/time.h"

namespace ih {

void TimeOrganizer::InitComp(float prmStartDelay, float prmTickOrj, float prmDelay) {
    invStartDelay = prmStartDelay;
    invTickOrj = prmTickOrj;
    invDelay = prmDelay;
    invTick = prmTickOrj + prmDelay;
}

void TimeOrganizer::SetInvTick(float prmDelay) {
    invDelay = prmDelay;
    invTick = invTickOrj + prmDelay;
}

bool TimeOrganizer::UpdateTick(float dt) {
    rval = false;
    if (!isEnable) return false;
    if (!isStarted) {
        dtStartDelay += dt;
        if (!(invStartDelay < dtStartDelay)) return false;
        isStarted = true;
    }
    if (!isFirstTick) {
        isFirstTick = true;
        rval = true;
    }
    dtTick += dt;
    if (invTick < dtTick) {
        // Subtracting instead of zeroing keeps the overshoot: with invTick 1.0 and dtTick 2.5, 1.5
        // stays and the next call ticks again.
        dtTick -= invTick;
        coTick += 1;
        rval = true;
    }
    return rval;
}

bool TimeOrganizer::UpdateTick() {
    return UpdateTick(eng::time().deltaTime());
}

}  // namespace ih
