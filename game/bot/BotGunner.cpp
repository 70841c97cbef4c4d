#include "game/bot/BotGunner.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "game/bot/BotHelm.h"
#include "game/rules/GameEnums.h"

namespace ih {

namespace {

// The player's reach: the laser and the howitzers 50, the first missile 55, the second 150.
constexpr float kLaserRange = 46.0f;
constexpr float kMissile1Range = 50.0f;
constexpr float kMissile2Range = 140.0f;
// Flight speeds (units a second): the laser 40, the missiles 190.
constexpr float kLaserSpeed = 40.0f;
constexpr float kMissileSpeed = 190.0f;
// A howitzer shell comes down about 15 ahead of the car.
constexpr float kHowitzerNear = 11.0f;
constexpr float kHowitzerFar = 19.0f;
// How far off the heading a shot may still be pressed: the angle a target's half width takes
// at its distance, kept within these bounds (radians).
constexpr float kTargetHalfWidth = 0.7f;
constexpr float kAimNear = 0.2f;
constexpr float kAimFar = 0.008f;
// A button is not pressed more often than the gun can fire (0.3 s).
constexpr float kLaserInterval = 0.31f;
constexpr float kMissileInterval = 0.9f;
constexpr float kHowitzerInterval = 2.0f;
// The Mad-50 (250) goes to targets the laser takes long over; the Mad-10 (50) to anything
// with more health than a dozen laser shots take.
constexpr int kHeavyTarget = 250;
constexpr int kMissile1Target = 60;
// Missiles kept back for the units that decide the district.
constexpr int kMissile1Kept = 10;
constexpr int kMissile2Kept = 4;
// Holding off: beyond the enemy's hold while sniping; at the laser's edge from what stands
// still (out of the notice of its neighbours), close in on what moves.
constexpr float kSnipeDistance = 90.0f;
// Where a howitzer shell comes down: the car closes in this far on a strong unit that decides
// the district when no Mad-50 is left for it (two shells do what the laser takes half a
// minute over).
constexpr float kShellDistance = (kHowitzerNear + kHowitzerFar) / 2.0f;
constexpr float kStandOffDistance = 38.0f;
constexpr float kCloseDistance = 22.0f;
// A target's speed is smoothed over about this many seconds.
constexpr float kTrackSeconds = 0.5f;

constexpr eng::Key kButtonKeys[6] = {eng::Key::Unknown, eng::Key::Num1, eng::Key::Num2,
                                     eng::Key::Num3,    eng::Key::Num4, eng::Key::Num5};

bool HasShots(int prmCount) {
    return prmCount != 0;  // -1 is unlimited
}

bool CanSnipe(const BotView& v, const BotUnitSeen& prmTarget) {
    return v.hasConsole && HasShots(v.theAmmo.valAmmo3) && BotGunner::isHeavyTarget(v, prmTarget);
}

bool isStrongTarget(const BotUnitSeen& prmTarget) {
    return prmTarget.ccvHealth >= kHeavyTarget || prmTarget.ccvUnitType == UnitType::BUILDING;
}

bool CanShell(const BotView& v, const BotUnitSeen& prmTarget) {
    return v.hasConsole && prmTarget.isCountedForFinishGame && isStrongTarget(prmTarget) &&
           (HasShots(v.theAmmo.valAmmo4) || HasShots(v.theAmmo.valAmmo5));
}

}  // namespace

bool BotGunner::isHeavyTarget(const BotView& v, const BotUnitSeen& prmTarget) {
    if (prmTarget.ccvHealth < kHeavyTarget && prmTarget.ccvUnitType != UnitType::BUILDING)
        return false;
    return prmTarget.isCountedForFinishGame || v.theAmmo.valAmmo3 < 0 ||
           v.theAmmo.valAmmo3 > kMissile2Kept;
}

float BotGunner::Reach(const BotView& v, const BotUnitSeen& prmTarget) {
    return CanSnipe(v, prmTarget) ? kMissile2Range : kLaserRange;
}

float BotGunner::HoldDistance(const BotView& v, const BotUnitSeen& prmTarget) {
    if (CanSnipe(v, prmTarget)) return kSnipeDistance;
    if (CanShell(v, prmTarget)) return kShellDistance;
    return prmTarget.ccvUnitKind == UnitKind::DRONE ? kCloseDistance : kStandOffDistance;
}

glm::vec3 BotGunner::AimPoint(const BotView& v, const BotUnitSeen& prmTarget) {
    if (prmTarget.ccvUnitId != ccvTrackedId) {
        ccvTrackedId = prmTarget.ccvUnitId;
        vecTrackedVelocity = glm::vec3(0.0f);
    } else if (v.ccvFrameTime > 0.0f && !v.isPaused) {
        const glm::vec3 seen = (prmTarget.vecPos - vecTrackedPos) / v.ccvFrameTime;
        const float k = std::min(1.0f, v.ccvFrameTime / kTrackSeconds);
        vecTrackedVelocity += (glm::vec3(seen.x, 0.0f, seen.z) - vecTrackedVelocity) * k;
    }
    vecTrackedPos = prmTarget.vecPos;
    const float dist = BotFlatDistance(v.vecCarPos, prmTarget.vecPos);
    const float speed = CanSnipe(v, prmTarget) ? kMissileSpeed : kLaserSpeed;
    return prmTarget.vecPos + vecTrackedVelocity * (dist / speed);
}

void BotGunner::Aim(const BotView& v, const BotUnitSeen& prmTarget, const glm::vec3& prmAim) {
    for (float& c : arrCooldown) c -= v.ccvFrameTime;
    if (!v.hasCar || !v.hasConsole || v.isPaused) return;
    const float dist = BotFlatDistance(v.vecCarPos, prmAim);
    const float off = std::fabs(BotHelm::AngleTo(v, prmAim));
    // Closer targets are wider: the tolerance shrinks with distance.
    const float tolerance = std::clamp(kTargetHalfWidth / std::max(dist, 0.1f), kAimFar, kAimNear);
    if (off > tolerance) return;
    const PlayerAmmoStatus& a = v.theAmmo;
    if (dist >= kHowitzerNear && dist <= kHowitzerFar && isStrongTarget(prmTarget)) {
        if (HasShots(a.valAmmo4)) return Press(4, kHowitzerInterval);
        if (HasShots(a.valAmmo5)) return Press(5, kHowitzerInterval);
    }
    if (dist <= kMissile2Range && CanSnipe(v, prmTarget)) return Press(3, kMissileInterval);
    const bool isMissile1Spared =
        prmTarget.isCountedForFinishGame || a.valAmmo2 < 0 || a.valAmmo2 > kMissile1Kept;
    if (dist <= kMissile1Range && prmTarget.ccvHealth > kMissile1Target && HasShots(a.valAmmo2) &&
        isMissile1Spared)
        return Press(2, kMissileInterval);
    if (dist <= kLaserRange && HasShots(a.valAmmo1)) return Press(1, kLaserInterval);
}

void BotGunner::Press(int prmButton, float prmInterval) {
    if (arrCooldown[prmButton] > 0.0f || ccvPending != 0) return;
    arrCooldown[prmButton] = prmInterval;
    ccvPending = prmButton;
}

void BotGunner::Poll(eng::Input& prmInput) {
    if (ccvHeld != 0) {
        prmInput.setKey(kButtonKeys[ccvHeld], false, eng::InputSource::Script);
        ccvHeld = 0;
        return;  // a key goes down again only after a frame up
    }
    if (ccvPending == 0) return;
    prmInput.setKey(kButtonKeys[ccvPending], true, eng::InputSource::Script);
    ++arrPressed[ccvPending];
    ccvHeld = ccvPending;
    ccvPending = 0;
}

int BotGunner::ShotsPressed(int prmButton) const {
    return prmButton >= 1 && prmButton <= 5 ? arrPressed[prmButton] : 0;
}

}  // namespace ih
