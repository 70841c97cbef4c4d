#pragma once
// Plays an input script in a running game: its clock is the unscaled frame clock counted from
// the first frame polled in a given scene (the game's area scene), so that a script means the
// same thing however long start-up takes. Later loads of that scene do not restart it.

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

  private:
    InputScriptPlayer player_;
    std::string startScene_;
    double start_ = -1.0;
};

}  // namespace eng
