#pragma once
// A howitzer gun that places its missile on the launcher first, where it waits, and launches
// that missile when it fires; the next one is placed intPlaceMisile seconds after the launch.

#include <cstdint>

#include "engine/scene/tracked.h"

namespace ih {

class MbvAmmo;

struct BhpPlaceMissile {
    bool isEnable = false;        // the gun places missiles
    float intPlaceMisile = 0.0f;  // seconds between a launch and the next placing
    int64_t tmcPlaceMissile = 0;  // game second of the last placing or launch; 0 = never
    eng::Weak<MbvAmmo> scrAmmo;   // the missile waiting on the gun
};

}  // namespace ih
