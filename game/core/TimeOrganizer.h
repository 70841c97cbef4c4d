#pragma once
// The tick generator behind the game second and the units' own timers: a start delay, an
// interval (base plus extra delay), an immediate first tick, a carried remainder and at most
// one tick per frame.

#include <cstdint>

namespace ih {

class TimeOrganizer {
  public:
    explicit TimeOrganizer(bool prmIsEnable = false) : isEnable(prmIsEnable) {}

    void InitComp(float prmStartDelay, float prmTickOrj, float prmDelay);
    void SetInvTick(float prmDelay);
    // Called once per frame with the scaled frame time; true on a frame on which a tick falls.
    bool UpdateTick(float prmFrameTime);
    // Same, with the engine's scaled frame time.
    bool UpdateTick();

    bool isEnable = false;
    float invStartDelay = 0.0f;
    float dtStartDelay = 0.0f;
    bool isStarted = false;
    int64_t coTick = 0;
    float invTickOrj = 0.0f;
    float invDelay = 0.0f;
    float invTick = 0.0f;
    float dtTick = 0.0f;
    bool rval = false;
    bool isFirstTick = false;
};

}  // namespace ih
