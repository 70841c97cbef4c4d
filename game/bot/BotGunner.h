#pragma once
// The computer driver's thumb on the fire buttons: picks the console button that suits the
// target (the laser close by, a missile for a strong or distant target, a howitzer when the
// target sits where its shell comes down) and presses its key once the car points at it.

#include <array>

#include "game/bot/BotView.h"

namespace eng {
class Input;
}

namespace ih {

class BotGunner {
  public:
    // Decides this frame's shot at the target (nothing when the car does not point at it).
    void Aim(const BotView& v, const BotUnitSeen& prmTarget);
    // Feeds the fire keys for this frame: a key pressed in one frame is let go in the next.
    void Poll(eng::Input& prmInput);
    // Shots pressed so far, per button (1 to 5).
    int ShotsPressed(int prmButton) const;

  private:
    void Press(int prmButton, float prmInterval);
    std::array<float, 6> arrCooldown{};  // seconds until a button may be pressed again
    std::array<int, 6> arrPressed{};
    int ccvPending = 0;  // the button to press in this frame's poll
    int ccvHeld = 0;     // the button whose key is down since the last poll
};

}  // namespace ih
