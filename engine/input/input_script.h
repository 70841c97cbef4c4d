#pragma once
// Scripted input, so that tests, benchmarks and demos can play. One event per line:
//
//     <seconds> <event> [args]      # a comment
//
// seconds: when the event happens, on the unscaled frame clock, never earlier than the line
// before; events: "down KEY", "up KEY" (key names as printed: W, A, S, D, J, K, L, ESCAPE ...),
// "pointer-down X Y", "pointer-move X Y", "pointer-up X Y" (pixels of the screen the script was
// written for, origin top left; the player scales them to the window).
// Empty lines and lines starting with '#' are skipped.

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key_code.h"

namespace eng {

class Input;

struct InputScriptEvent {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Wheel };
    double seconds = 0.0;
    Kind kind = Kind::KeyDown;
    Key key = Key::Unknown;
    glm::vec2 position{0.0f};  // script pixels, origin top left
    int line = 0;
};

struct InputScript {
    std::vector<InputScriptEvent> events;
};

// Parses a whole script. On the first malformed line returns nothing and sets `error` to
// "line N: <what is wrong>: <the line>".
std::optional<InputScript> parseInputScript(std::string_view text, std::string& error);
// Reads and parses a file; the error names the file and the line.
std::optional<InputScript> loadInputScript(const std::string& path, std::string& error);

// Plays a script into an input state as its clock advances.
class InputScriptPlayer {
  public:
    InputScriptPlayer() = default;
    explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // Applies every event due at or before `seconds` that has not been applied yet, pointer
    // positions multiplied by `pointerScale`. Returns how many were applied.
    int apply(Input& in, double seconds, float pointerScale = 1.0f);
    bool finished() const { return next_ >= script_.events.size(); }
    size_t applied() const { return next_; }

  private:
    InputScript script_;
    size_t next_ = 0;
};

}  // namespace eng
