#pragma once
// Frame time. deltaTime() is the scaled time of this frame (the fixed step while inside a
// fixed step); the time scale stops it at 0.

#include <cstdint>

namespace eng {

class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Longest frame the game sees, so that a stall does not throw everything forward at once.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Frame driver only.
    void beginFrame(float unscaledSeconds);
    void setInFixedStep(bool in) { inFixedStep_ = in; }
    void reset() { *this = Time(); }

  private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kFixedDeltaTime;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

Time& time();

}  // namespace eng
