/*
 * Feeds scaled time into an accumulator, spends it in fixed steps, then runs one update and draws.
 * Leftover time waits for the next frame. Scene load counts compared between frames let
 * nextFrameSeconds() disregard the clock around a load.
 */
#include "engine/time/frame_driver.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace eng {

void FrameDriver::runFrame(float unscaledSeconds) {
    const int loads = sceneManager().loadCount();
    // A load at the end of the previous frame came after loadsSeen_ was taken, so the counts
    // differ here.
    openedScene_ = loads != loadsSeen_;
    loadsSeen_ = loads;
    Time& t = time();
    if (hooks_.pollInput) hooks_.pollInput();

    t.beginFrame(unscaledSeconds);
    accumulator_ += t.deltaTime();
    const double step = t.fixedDeltaTime();
    fixedStepsLastFrame_ = 0;
    // With a step of 0.02, 0.05 runs two steps and keeps 0.01; the tolerance admits sums rounded
    // just below a step.
    while (accumulator_ + 1e-9 >= step) {
        if (fixedStepsLastFrame_ == kMaxFixedStepsPerFrame) {
            accumulator_ = 0.0;  // drop what a slow frame cannot catch up
            break;
        }
        accumulator_ -= step;
        ++fixedStepsLastFrame_;
        t.setInFixedStep(true);
        currentScene().runFixedUpdate();
        if (hooks_.stepPhysics) hooks_.stepPhysics(static_cast<float>(step));
        t.setInFixedStep(false);
    }

    Scene& scene = currentScene();
    scene.runStart();
    scene.runUpdate();
    scene.runLateUpdate();

    currentScene().flushDestroys();
    sceneManager().processPendingLoad();
    loadedScene_ = sceneManager().loadCount() != loads;

    if (hooks_.layoutUi) hooks_.layoutUi();
    if (hooks_.render) hooks_.render();
}

float FrameDriver::nextFrameSeconds(float measuredSeconds) const {
    if (openedScene_ || loadedScene_) return kNominalFrameSeconds;
    return std::clamp(measuredSeconds, 0.0f, kLongestFrameSeconds);
}

long HeadlessRunner::run(const std::function<bool()>& done, long maxFrames) {
    long frames = 0;
    // The limit is tested first, so done is not called once it is reached.
    while (frames < maxFrames && !(done && done())) {
        driver_.runFrame(frameTime_);
        ++frames;
    }
    return frames;
}

}  // namespace eng
