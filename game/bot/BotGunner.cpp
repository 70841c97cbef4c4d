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
// A howitzer shell comes down about 15 ahead of the car.
constexpr float kHowitzerNear = 11.0f;
constexpr float kHowitzerFar = 19.0f;
// How far off the heading a shot may still be pressed: the angle a target's half width takes
// at its distance, kept within these bounds (radians).
constexpr float kTargetHalfWidth = 0.6f;
constexpr float kAimNear = 0.2f;
constexpr float kAimFar = 0.025f;
// A button is not pressed more often than the gun can fire (0.3 s); missiles are kept for
// targets that take many laser shots.
constexpr float kLaserInterval = 0.31f;
constexpr float kMissileInterval = 0.9f;
constexpr float kHowitzerInterval = 2.0f;
constexpr int kStrongTarget = 300;

constexpr eng::Key kButtonKeys[6] = {eng::Key::Unknown, eng::Key::Num1, eng::Key::Num2,
                                     eng::Key::Num3,    eng::Key::Num4, eng::Key::Num5};

bool HasShots(int prmCount) {
    return prmCount != 0;  // -1 is unlimited
}

}  // namespace

void BotGunner::Aim(const BotView& v, const BotUnitSeen& prmTarget) {
    for (float& c : arrCooldown) c -= v.ccvFrameTime;
    if (!v.hasCar || !v.hasConsole || v.isPaused) return;
    const float dx = prmTarget.vecPos.x - v.vecCarPos.x, dz = prmTarget.vecPos.z - v.vecCarPos.z;
    const float dist = std::sqrt(dx * dx + dz * dz);
    const float off = std::fabs(BotHelm::AngleTo(v, prmTarget.vecPos));
    // Closer targets are wider: the tolerance shrinks with distance.
    const float tolerance = std::clamp(kTargetHalfWidth / std::max(dist, 0.1f), kAimFar, kAimNear);
    if (off > tolerance) return;
    const PlayerAmmoStatus& a = v.theAmmo;
    const bool isStrong =
        prmTarget.ccvHealth >= kStrongTarget || prmTarget.ccvUnitType == UnitType::BUILDING;
    if (dist >= kHowitzerNear && dist <= kHowitzerFar && isStrong) {
        if (HasShots(a.valAmmo4)) return Press(4, kHowitzerInterval);
        if (HasShots(a.valAmmo5)) return Press(5, kHowitzerInterval);
    }
    if (dist <= kMissile1Range && isStrong && HasShots(a.valAmmo2))
        return Press(2, kMissileInterval);
    if (dist > kMissile1Range && dist <= kMissile2Range && HasShots(a.valAmmo3))
        return Press(3, kMissileInterval);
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
