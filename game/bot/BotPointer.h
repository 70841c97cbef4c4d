#pragma once
// The computer driver's finger on the interface: presses a button the way a person does, with
// the pointer going down over it in one frame and up in the next, so the button's own click
// handling (and everything it checks) decides what happens.

#include <string>

namespace eng {
class Input;
}

namespace ih {

class BotPointer {
  public:
    // Starts a click on the `prmIndex`-th (0-based, in drawing order) pressable element of the
    // interface whose name path starts with `prmPanel` and ends with `prmPathEnd`. False when
    // there is none, or when a click is still under way.
    bool Click(const std::string& prmPanel, const std::string& prmPathEnd, int prmIndex = 0);
    // How many such pressable elements the interface shows now.
    static int Count(const std::string& prmPanel, const std::string& prmPathEnd);
    // Feeds the pointer for this frame; call once per frame in the input poll.
    void Poll(eng::Input& prmInput);
    bool isBusy() const { return ccvStage != Stage::IDLE; }

  private:
    enum class Stage { IDLE, DOWN, UP };
    Stage ccvStage = Stage::IDLE;
    float ccvX = 0.0f, ccvY = 0.0f;  // window pixels, top-left origin
};

}  // namespace ih
