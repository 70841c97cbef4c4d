#pragma once
// The computer driver's thumb on the fire buttons: picks the console button that suits the
// target (the Mad-50 for strong targets out to its long reach, the Mad-10 for what the laser
// takes long over, a howitzer when the target sits where its shell comes down, the laser for
// the rest), leads a moving target, and presses the key once the car points at it.

#include <array>
#include <glm/vec3.hpp>

#include "game/bot/BotView.h"

namespace eng {
class Input;
}

namespace ih {

class BotGunner {
  public:
    // Where to point the car for the target: ahead of a moving one by its flight time. Call
    // once a frame; it follows the target's movement.
    glm::vec3 AimPoint(const BotView& v, const BotUnitSeen& prmTarget);
    // Decides this frame's shot at the target (nothing when the car does not point at
    // `prmAim`, the point AimPoint gave).
    void Aim(const BotView& v, const BotUnitSeen& prmTarget, const glm::vec3& prmAim);
    // Feeds the fire keys for this frame: a key pressed in one frame is let go in the next.
    void Poll(eng::Input& prmInput);
    // Shots pressed so far, per button (1 to 5).
    int ShotsPressed(int prmButton) const;

    // How far the car's loaded weapons reach the target.
    static float Reach(const BotView& v, const BotUnitSeen& prmTarget);
    // How close an attacking car comes: out of the enemy's hold (it lets go beyond 75) while a
    // Mad-50 can do the work, where a howitzer shell comes down for a strong deciding unit while
    // shells are left, else well inside the laser's reach.
    static float HoldDistance(const BotView& v, const BotUnitSeen& prmTarget);
    // The Mad-50 is spent on this target.
    static bool isHeavyTarget(const BotView& v, const BotUnitSeen& prmTarget);

  private:
    void Press(int prmButton, float prmInterval);

    std::array<float, 6> arrCooldown{};  // seconds until a button may be pressed again
    std::array<int, 6> arrPressed{};
    int ccvPending = 0;  // the button to press in this frame's poll
    int ccvHeld = 0;     // the button whose key is down since the last poll
    // The target last seen, to tell its speed.
    int ccvTrackedId = 0;
    glm::vec3 vecTrackedPos{0.0f};
    glm::vec3 vecTrackedVelocity{0.0f};
};

}  // namespace ih
