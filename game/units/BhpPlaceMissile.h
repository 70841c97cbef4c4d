#pragma once

namespace ih {

// A howitzer gun first places its missile on the launcher, then launches it.
struct BhpPlaceMissile {
    bool isEnable = false;
    float intPlaceMisile = 0.0f;  // seconds a placed missile waits
};

}  // namespace ih
