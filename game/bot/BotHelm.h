#pragma once
// The computer driver's hands on the helm: turns "drive to this point" into the two helm axes
// a person's stick gives (steering and throttle, -100..100), looks ahead for walls, and backs
// out when the car has been stuck for a while.

#include <glm/vec3.hpp>

#include "game/bot/BotView.h"

namespace ih {

class BotHelm {
  public:
    // How the car should move toward the point.
    enum class Pace {
        DRIVE,  // full speed, slowing for sharp turns
        CLOSE,  // close in to `prmStopDistance`, then turn on the spot to point at it
        FACE,   // turn toward the point without closing in (crawl forward to turn)
    };
    // Writes this frame's helm toward `prmPoint`. Returns true while it is backing out of a
    // place where the car got stuck.
    bool DriveTo(const BotView& v, const glm::vec3& prmPoint, Pace prmPace, float prmStopDistance);
    // How often the car has backed out of a place where it got stuck.
    int UnstickCount() const { return ccvUnstickCount; }
    // Whether the car was going forward (not backing) when it last got stuck.
    bool isStuckGoingForward() const { return isStuckForward; }
    // Lets go of the helm (the car brakes).
    void Release();
    // The signed flat angle (radians, right positive) from the car's heading to the point.
    static float AngleTo(const BotView& v, const glm::vec3& prmPoint);

  private:
    // A steering correction away from walls and buildings close ahead (-1..1).
    float AvoidObstacles(const BotView& v) const;
    void CheckStuck(const BotView& v, float prmThrottle);
    void Write(float prmSteer, float prmThrottle);

    bool isHeld = false;
    // Stuck detection: where the car was at the last mark and how long the throttle was open.
    glm::vec3 vecMarkPos{0.0f};
    float ccvSinceMark = 0.0f;
    float ccvUnstickLeft = 0.0f;
    float ccvUnstickSteer = 1.0f;
    int ccvUnstickCount = 0;
    bool isStuckForward = true;
};

}  // namespace ih
