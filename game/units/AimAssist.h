#pragma once
// Aim assist for the player's guns: the enemy a shot of the gun should go to. A unit counts
// when its aim point lies within the gun's range and within a few degrees of the gun's aim
// line, seen from above (the guns' elevation is fixed, so only the heading is aimed); of
// several, the one nearest the line is taken. The player turns it off with the setting
// game.aim_assist = false.

#include <glm/vec3.hpp>

namespace ih {

class MbvGun;
class MbvUnit;

class AimAssist {
  public:
    // Half the opening of the cone around the aim line, in degrees.
    static constexpr float kConeDegrees = 6.0f;

    // The unit a focused gun's shot goes to; nullptr when none is in the cone and range, or
    // when the player has turned the assist off.
    static MbvUnit* Find_Target(const MbvGun& prmGun);
    // The same search from any point along any heading, within prmRange, against units of
    // every race but prmRaceId (no setting consulted).
    static MbvUnit* Find_Target(const glm::vec3& prmFrom, const glm::vec3& prmForward,
                                float prmRange, int prmRaceId);
    // Where a shot at the unit aims: its root raised by its aim height.
    static glm::vec3 AimPoint(const MbvUnit& prmUnit);
    // The player's setting (on unless game.aim_assist = false).
    static bool IsOn();
};

}  // namespace ih
