#pragma once
// The one place that fixes the order of work inside a frame:
//   1. poll input (SDL events to the input state, pointer events to the UI)
//   2. fixed steps: while the accumulated scaled time holds a whole step (at most
//      kMaxFixedStepsPerFrame of them): fixedUpdate of every active component, one physics step,
//      then the contact and trigger callbacks collected during that step
//   3. start of components not yet started, update of every active component, lateUpdate
//   4. deferred destroys, then a requested scene load
//   5. UI layout, render (3D, then the canvas), present
// At time scale 0 the frame time is 0: no fixed step runs and nothing scaled moves.

#include <functional>

namespace eng {

struct FrameHooks {
    std::function<void()> pollInput;
    // One physics step of the given length, then delivery of its contacts.
    std::function<void(float)> stepPhysics;
    std::function<void()> layoutUi;
    std::function<void()> render;
};

class FrameDriver {
  public:
    static constexpr int kMaxFixedStepsPerFrame = 8;

    FrameHooks& hooks() { return hooks_; }
    // Runs one whole frame that lasted `unscaledSeconds` of real time.
    void runFrame(float unscaledSeconds);
    int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }
    // The real seconds to play next for a last frame that took `measuredSeconds` on the clock:
    // a quarter second at most (a stall, a dragged window, a hidden page), and one nominal frame
    // when the last frame loaded a scene or was the first of one. Those frames build the scene
    // and meet its meshes and pictures for the first time; were their length played, the scene
    // would open with a burst of catch-up steps, one long frame after another.
    float nextFrameSeconds(float measuredSeconds) const;
    static constexpr float kNominalFrameSeconds = 1.0f / 60.0f;
    static constexpr float kLongestFrameSeconds = 0.25f;
    void reset() {
        accumulator_ = 0.0;
        fixedStepsLastFrame_ = 0;
        loadsSeen_ = -1;
        openedScene_ = loadedScene_ = false;
    }

  private:
    FrameHooks hooks_;
    double accumulator_ = 0.0;
    int fixedStepsLastFrame_ = 0;
    int loadsSeen_ = -1;        // the scene manager's load count when the last frame began
    bool openedScene_ = false;  // the last frame was the first of its scene
    bool loadedScene_ = false;  // the last frame ended with a scene load
};

// Headless: no window, a fixed frame time, frames as fast as the CPU allows.
class HeadlessRunner {
  public:
    explicit HeadlessRunner(FrameDriver& driver, float frameTime = 1.0f / 60.0f)
        : driver_(driver), frameTime_(frameTime) {}
    // Runs frames until `done` returns true or `maxFrames` frames have run. Returns the count.
    long run(const std::function<bool()>& done, long maxFrames);
    float frameTime() const { return frameTime_; }

  private:
    FrameDriver& driver_;
    float frameTime_;
};

}  // namespace eng
