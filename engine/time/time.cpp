/*
 * Advances the shared clock by one frame; clamping comes before scaling, so unscaled time also
 * loses whatever exceeds the maximum.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace eng {

void Time::beginFrame(float unscaledSeconds) {
    unscaledDeltaTime_ = std::clamp(unscaledSeconds, 0.0f, kMaximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
}

Time& time() {
    static Time instance;
    return instance;
}

}  // namespace eng
