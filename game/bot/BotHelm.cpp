#include "game/bot/BotHelm.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "game/bot/BotNav.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PlayerHelm.h"

namespace ih {

namespace {

constexpr float kPi = 3.14159265f;
// Seconds of open throttle with less than kStuckDistance of progress that count as stuck.
constexpr float kStuckSeconds = 2.5f;
constexpr float kStuckDistance = 0.8f;
constexpr float kUnstickSeconds = 1.6f;
// How far ahead the car looks for walls, and the height of its look.
constexpr float kLookAhead = 7.0f;
constexpr float kLookHeight = 0.45f;
// An attacking car holds still when its nose points at the target within the angle of
// kHoldWidth at its distance (kept within these bounds, radians), and backs away when nearer
// than kTooClose; a target behind it and nearer than kBackingRoom is turned to in reverse.
constexpr float kHoldWidth = 0.6f;
constexpr float kHoldAngleMin = 0.006f;
constexpr float kHoldAngleMax = 0.04f;
constexpr float kBackingRoom = 12.0f;
// Far off the nose the car swings round at this throttle; nearly on target it creeps.
constexpr float kFineAngle = 0.1f;
constexpr float kSwingThrottle = 0.7f;
constexpr float kCreepThrottle = 0.3f;
constexpr float kTooClose = 5.0f;

// A solid thing that is not a unit (units are fought, not avoided) within `prmDistance`.
bool IsBlocked(const glm::vec3& prmFrom, const glm::vec3& prmDir, float prmDistance) {
    eng::RaycastHit hit;
    return eng::physics().raycast(prmFrom, prmDir, prmDistance, hit) && BotNav::isObstacle(hit);
}

}  // namespace

float BotHelm::AngleTo(const BotView& v, const glm::vec3& prmPoint) {
    const glm::vec3 d(prmPoint.x - v.vecCarPos.x, 0.0f, prmPoint.z - v.vecCarPos.z);
    const float ahead = d.x * v.vecCarForward.x + d.z * v.vecCarForward.z;
    const float side = d.x * v.vecCarRight.x + d.z * v.vecCarRight.z;
    return std::atan2(side, ahead);
}

float BotHelm::AvoidObstacles(const BotView& v) const {
    const glm::vec3 from = v.vecCarPos + glm::vec3(0.0f, kLookHeight, 0.0f);
    auto turned = [&](float prmAngle) {
        const float c = std::cos(prmAngle), s = std::sin(prmAngle);
        return v.vecCarForward * c + v.vecCarRight * s;
    };
    const bool ahead = IsBlocked(from, v.vecCarForward, kLookAhead);
    const bool left = IsBlocked(from, turned(-0.45f), kLookAhead * 0.8f);
    const bool right = IsBlocked(from, turned(0.45f), kLookAhead * 0.8f);
    if (!ahead && !left && !right) return 0.0f;
    if (left && !right) return 1.0f;
    if (right && !left) return -1.0f;
    if (ahead) {
        // Both sides or neither: turn toward the side that is open further out.
        const bool farLeft = IsBlocked(from, turned(-1.1f), kLookAhead);
        const bool farRight = IsBlocked(from, turned(1.1f), kLookAhead);
        return farLeft && !farRight ? 1.0f : -1.0f;
    }
    return 0.0f;
}

void BotHelm::CheckStuck(const BotView& v, float prmThrottle) {
    if (std::fabs(prmThrottle) < 0.3f) {
        vecMarkPos = v.vecCarPos;
        ccvSinceMark = 0.0f;
        return;
    }
    ccvSinceMark += v.ccvFrameTime;
    if (BotFlatDistance(v.vecCarPos, vecMarkPos) > kStuckDistance) {
        vecMarkPos = v.vecCarPos;
        ccvSinceMark = 0.0f;
        return;
    }
    if (ccvSinceMark < kStuckSeconds) return;
    // Back out, steering the other way each time it happens again.
    ++ccvUnstickCount;
    isStuckForward = prmThrottle > 0.0f;
    ccvUnstickSteer = (ccvUnstickCount % 2 == 0) ? 1.0f : -1.0f;
    ccvUnstickLeft = kUnstickSeconds;
    ccvSinceMark = 0.0f;
    vecMarkPos = v.vecCarPos;
}

bool BotHelm::DriveTo(const BotView& v, const glm::vec3& prmPoint, Pace prmPace,
                      float prmStopDistance) {
    if (ccvUnstickLeft > 0.0f) {
        ccvUnstickLeft -= v.ccvFrameTime;
        // Reversing with the wheels turned swings the nose the other way.
        Write(ccvUnstickSteer, -1.0f);
        return true;
    }
    const float angle = AngleTo(v, prmPoint);
    const float dist = BotFlatDistance(v.vecCarPos, prmPoint);
    // Full lock from about 25 degrees off; the first 10 of the helm do not steer.
    float steer = std::clamp(angle / 0.45f, -1.0f, 1.0f);
    if (std::fabs(steer) > 0.02f) steer = std::copysign(0.12f + 0.88f * std::fabs(steer), steer);
    float throttle = 1.0f;
    const float absAngle = std::fabs(angle);
    if (absAngle > 1.2f) throttle = 0.55f;
    if (prmPace == Pace::CLOSE && dist < prmStopDistance) {
        // Within reach the car swings its nose onto the target the way a driver does: forward
        // on full lock while the target is off to a side, backing round when it is close and
        // behind, creeping with the wheels nearly straight for the last degrees; pointed at it,
        // the car holds still and lets the guns work.
        const float hold =
            std::clamp(kHoldWidth / std::max(dist, 0.1f), kHoldAngleMin, kHoldAngleMax);
        if (dist < kTooClose && absAngle < kPi * 0.5f) {
            throttle = -0.8f;
        } else if (absAngle <= hold) {
            throttle = 0.0f;
            steer = 0.0f;
        } else if (dist < kBackingRoom && absAngle > kPi * 0.5f) {
            throttle = -1.0f;
            steer = std::copysign(1.0f, angle);
        } else {
            throttle = absAngle > kFineAngle ? kSwingThrottle : kCreepThrottle;
            if (absAngle > kFineAngle) steer = std::copysign(1.0f, angle);
        }
    } else if (prmPace == Pace::FACE) {
        throttle = absAngle > kHoldAngleMax ? 0.45f : 0.0f;
    }
    // Going backward turns the car the other way round.
    if (throttle < 0.0f) steer = -steer;
    if (throttle > 0.0f) {
        const float avoid = AvoidObstacles(v);
        if (avoid != 0.0f && dist > 4.0f) steer = std::clamp(steer * 0.3f + avoid, -1.0f, 1.0f);
    }
    CheckStuck(v, throttle);
    Write(steer, throttle);
    return false;
}

void BotHelm::Write(float prmSteer, float prmThrottle) {
    PlayerHelm* helm = MbvCore_ScnArea::CurrentHelm();
    if (!helm) return;
    if (std::fabs(prmSteer) < 0.01f && std::fabs(prmThrottle) < 0.01f) {
        Release();
        return;
    }
    // The controller's left stick path: the same deflection a person's thumb gives.
    helm->Stick({prmSteer, prmThrottle});
    isHeld = true;
}

void BotHelm::Release() {
    if (!isHeld) return;
    isHeld = false;
    vecMarkPos = glm::vec3(0.0f);
    ccvSinceMark = 0.0f;
    if (PlayerHelm* helm = MbvCore_ScnArea::CurrentHelm()) helm->StickReleased();
}

}  // namespace ih
