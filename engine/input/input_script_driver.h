#pragma once
// Plays an input script in a running game: its clock is the unscaled frame clock counted from
// the first frame polled in a given scene (the game's area scene), so that a script means the
// same thing however long start-up takes. Later loads of that scene do not restart it.
// A driver with an empty script still keeps that clock, so a run can be timed by it.

#include <functional>
#include <string>

#include "engine/input/input_script.h"

namespace eng {

class InputScriptDriver {
  public:
    InputScriptDriver() = default;
    InputScriptDriver(InputScript script, std::string startScene)
        : player_(std::move(script)), startScene_(std::move(startScene)) {}

    // Call in the frame's input poll, after Input::beginFrame.
    void poll(Input& in);
    bool started() const { return start_ >= 0.0; }
    bool finished() const { return player_.finished(); }
    // Seconds on the script's clock: unscaled frame time since the first frame polled in the
    // start scene (0 before it), however the game's time scale and scenes change after it.
    double seconds() const;
    // Window pixels per script pixel: a script's pointer positions are written for a reference
    // screen, and the screen may be larger or smaller. Read at every poll.
    void setPointerScale(std::function<float()> scale) { pointerScale_ = std::move(scale); }

  private:
    InputScriptPlayer player_;
    std::string startScene_;
    double start_ = -1.0;
    std::function<float()> pointerScale_;
};

}  // namespace eng
