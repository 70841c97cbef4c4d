/*
 * Decides on each physics step whether a gun fires, and carries out the shot. A focused gun
 * answers the player's press or hold once its interval has passed; any other gun checks its aim
 * and, while its turret is on target, runs a volley clock. Both ways use the timers in bhpFire and
 * end in FireAmmo, which makes a new projectile or launches the missile that CheckPlaceMissile put
 * on the gun earlier, and then kicks the barrel.
 */
#include "game/units/MbvGun.h"

#include <cmath>

#include "engine/scene/euler.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/AimAssist.h"
#include "game/units/MbvAmmo.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Ammos.h"

namespace ih {

namespace {

// The player's guns fire at most this often.
constexpr float kPlayerFireInterval = 0.3f;
// Probes above and below the gun, and ahead and behind it.
constexpr float kProbeUpDown = 10.0f;
// A short probe is enough here, as only which of the two points is nearer counts, not by how much.
constexpr float kProbeAhead = 0.1f;
// The up and down probes may differ this much and the gun still counts as aimed.
constexpr float kAimTolerance = 0.55f;
// A barrel kicks back this far along its local z.
constexpr float kRecoilKick = 0.35f;
// A player's landing missile comes down this far ahead of the car, below the ground.
constexpr float kLandingAhead = 15.0f;
constexpr float kLandingHeight = -3.0f;

}  // namespace

void MbvGun::fixedUpdate() {
    const float dt = eng::time().fixedDeltaTime();
    if (isFocused) {
        Behavior_Focused_Fire(dt);
        // A hold lasts for one step and must be renewed by Player_FireHeld, whereas a press stays
        // pending until it fires or lapses.
        bhpFire.isFireHeld = false;
    } else
        Behavior_Computer_Commands(dt);
    if (bhpRecoil.ccvRecoilStatus == 1) Behavior_Recoil(dt);
}

void MbvGun::Target_To_Object(eng::GameObject* prmTarget) {
    goTarget = prmTarget;
    const MbvUnit* unit = prmTarget ? prmTarget->getComponent<MbvUnit>() : nullptr;
    ccvTargetYUp = unit ? unit->ccvTargetYUp : 0.0f;
    isOnTargeted = false;
    isTurning = true;
    isTargeted = true;
    bhpFire.ResetFire();
}

void MbvGun::Disable_Target() {
    isTargeted = false;
    isOnTargeted = false;
    isTurning = false;
    goTarget.reset();
}

void MbvGun::Prs_Destroy() {
    goParent.reset();
    goTarget.reset();
}

// Clearing isFireDown keeps the gun from firing by itself when the player takes it over. The
// volley interval overwritten here comes back from ccvInt1_Def.
void MbvGun::Set_Focused(bool prmIsFocused) {
    isFocused = prmIsFocused;
    if (isFocused) {
        bhpFire.isFireDown = false;
        bhpFire.ccvInt1 = kPlayerFireInterval;
    } else {
        bhpFire.isFireDown = true;
        bhpFire.ccvInt1 = bhpFire.ccvInt1_Def;
    }
}

bool MbvGun::Player_FireDown(int prmAmmoKindId) {
    if (prmAmmoKindId != ccvAmmoKindId) return false;
    // A press that comes too early is kept: 0.2 s after a shot this returns false, and a later
    // step fires once more than 0.3 s have been counted.
    bhpFire.isFireDown = true;
    // The press comes between physics steps: the time since the last shot is counted by the
    // steps alone, so a press can never bring a shot forward.
    return Behavior_Focused_Fire(0.0f);
}

void MbvGun::Player_FireHeld(int prmAmmoKindId) {
    if (prmAmmoKindId == ccvAmmoKindId) bhpFire.isFireHeld = true;
}

bool MbvGun::Behavior_Focused_Fire(float prmDt) {
    BhpFire& f = bhpFire;
    f.dtInt1 += prmDt;
    // A press kept waiting by the interval lapses once the button has no shot left.
    if (isFocused && (f.isFireDown || f.isFireHeld) && isFireButtonEmpty())
        f.isFireDown = f.isFireHeld = false;
    if ((f.isFireDown || f.isFireHeld || !isFocused) && f.ccvInt1 < f.dtInt1) {
        f.dtInt1 = 0.0f;
        FireAmmo();
        f.isFireDown = false;
        return true;
    }
    return false;
}

void MbvGun::Behavior_Computer_Commands(float prmDt) {
    if (!isTargeted) return;
    Set_TurnValues();
    if (isTurnEnable && isTurning) isRotateEnable = true;
    const MbvTurret* turret = scrTurret.get();
    // The volley clock stands still while the turret is off target, so a volley under way pauses
    // and later resumes.
    if (turret && turret->isOnTarget) Behavior_Volley(prmDt);
}

void MbvGun::Set_TurnValues() {
    const eng::GameObject* target = goTarget.get();
    if (!target) return;
    const glm::vec3 aim = target->transform().position() + glm::vec3(0.0f, ccvTargetYUp, 0.0f);
    const eng::Transform& self = transform();
    const glm::vec3 at = self.position();
    ccvTurnSign = 1.0f;
    const glm::vec2 upDown = Lib_Tools::Get_Probe_Distances(at, self.up(), kProbeUpDown, aim);
    const float du = upDown.y, dd = upDown.x;
    if (du < dd) ccvTurnSign = -1.0f;
    // Nearly equal distances to the upper and lower probes mean the target lies level with the
    // gun's axis. Distances of 20.0 and 20.4 pass, while 20.6 and 20.0 fail and leave the gun
    // turning.
    if (std::fabs(du - dd) >= kAimTolerance) {
        isOnTargeted = false;
        isTurning = true;
        return;
    }
    // A target straight behind also passes the up and down check, so this second pair of probes
    // rules it out.
    const glm::vec2 ahead = Lib_Tools::Get_Probe_Distances(at, self.forward(), kProbeAhead, aim);
    const float da = ahead.y, db = ahead.x;
    if (da < db) {
        const MbvTurret* turret = scrTurret.get();
        // The clock is re-armed only on the change from not aimed to aimed; doing it on every
        // aimed step would keep restarting the volley.
        if (!isOnTargeted && turret && turret->isOnTarget && bhpFire.ccvInt2 > 0.0f)
            bhpFire.ResetFire();
        isOnTargeted = true;
        isTurning = false;
    }
}

// A volley passes through three stages: the interval, the delay, then shots spaced by ccvInt2. The
// interval keeps counting during the other two, so it runs from the start of one volley to the
// start of the next. At most one shot leaves per call.
void MbvGun::Behavior_Volley(float prmDt) {
    BhpFire& f = bhpFire;
    f.dtInt1 += prmDt;
    if (f.ccvInt1 < f.dtInt1) {
        f.isDelay = true;
        f.dtDelay = 0.0f;
        f.dtInt1 = 0.0f;
        f.ccvFireCountCur = 0;
    }
    if (f.isDelay) {
        f.dtDelay += prmDt;
        if (f.dtDelay > f.ccvDelay) {
            f.isDelay = false;
            f.dtDelay = 0.0f;
            f.isFiring = true;
        }
    }
    if (f.isFiring) {
        f.dtInt2 += prmDt;
        if (f.ccvInt2 < f.dtInt2) {
            f.dtInt2 = 0.0f;
            FireAmmo();
            // Published before the count rises, so observers read 0 in ccvFireCountCur on a
            // volley's first shot.
            Log_FireCount();
            f.ccvFireCountCur += 1;
            if (f.ccvFireCountCur >= f.ccvFireCountTotal) f.isFiring = false;
        }
    }
}

glm::vec3 MbvGun::Calc_AmmoStartPos() {
    vecPosAmmoCalc = Lib_Tools::Get_Corner_Pos(&gameObject(), vecPosAmmo, "center", 0.0f);
    return vecPosAmmoCalc;
}

void MbvGun::FireAmmo() {
    if (!bhpPlaceMissile.isEnable) {
        const glm::vec3 start = Calc_AmmoStartPos();
        if (onFireAmmo) onFireAmmo(*this);
        Count_PlayerShot();
        // A shot of the player's gun goes to the enemy the aim assist finds near its aim line:
        // it leaves turned to it, and a guided missile steers to it.
        MbvUnit* assisted = AimAssist::Find_Target(*this);
        // An enemy found by the aim assist takes precedence over the gun's own target.
        eng::GameObject* target = assisted ? &assisted->gameObject() : goTarget.get();
        MbvAmmo* ammo = nullptr;
        if (PrsCore_Ammos* ammos = AppCore::thePC_Ammos)
            ammo = ammos->Gen_Ammo(ccvAmmoKindId, ccvRaceId, start, vecScaleAmmo, &gameObject(),
                                   target, glm::vec3(0.0f), isPlaySound, true, isFocused);
        if (ammo && assisted)
            ammo->transform().setRotation(
                eng::lookRotation(AimAssist::AimPoint(*assisted) - start));
    } else if (bhpPlaceMissile.scrAmmo.get()) {
        if (onFireAmmo) onFireAmmo(*this);
        Count_PlayerShot();
        Launch_PlacedMissile();
    }
    Behavior_Recoil(eng::time().fixedDeltaTime());
}

// Either starts a kick or advances the running one. A shot fired during a kick only adds time to
// it, and the barrel returns to its stored position, so offsets cannot add up.
void MbvGun::Behavior_Recoil(float prmDt) {
    BhpRecoil& r = bhpRecoil;
    if (r.ccvRecoilStatus == 1) {
        r.dtRecoil += prmDt;
        if (r.dtRecoil > r.invRecoil) {
            if (eng::GameObject* b = r.goBarrel.get()) b->transform().setLocalPosition(r.vecPosOrj);
            r.ccvRecoilStatus = 0;
        }
    } else if (eng::GameObject* b = r.goBarrel.get()) {
        b->transform().setLocalPosition(r.vecPosOrj - glm::vec3(0.0f, 0.0f, kRecoilKick));
        r.ccvRecoilStatus = 1;
        r.dtRecoil = 0.0f;
    }
}

void MbvGun::CheckPlaceMissile() {
    BhpPlaceMissile& p = bhpPlaceMissile;
    if (!p.isEnable || !CheckPlayerMisisleCount()) return;
    // A zero stamp means nothing was placed yet, so the first missile comes at once. Launching
    // renews the stamp: with an interval of 3, a difference of 2 s still waits and 3 s goes on.
    if (p.tmcPlaceMissile != 0 &&
        static_cast<float>(AppCore::getSecondDif(p.tmcPlaceMissile)) < p.intPlaceMisile)
        return;
    // Only one missile sits on the gun at a time.
    if (p.scrAmmo.get()) return;
    p.tmcPlaceMissile = AppCore::ccvSecond;
    Gen_PlacedMissile(Calc_AmmoStartPos());
}

bool MbvGun::CheckPlayerMisisleCount() const {
    if (ccvPlayerFireSlot == 0) return true;
    return !isFireButtonEmpty();
}

glm::vec3 MbvGun::GetAmmoTargetPos() const {
    if (isFocused &&
        (ccvAmmoKindId == AmmoKind::MISSILE_04 || ccvAmmoKindId == AmmoKind::MISSILE_05)) {
        const MbvVehicle* v = AppCore::theUser ? AppCore::theUser->scrVehicle.get() : nullptr;
        glm::vec3 p = Lib_Tools::Get_Corner_Pos(v ? &v->gameObject() : nullptr, glm::vec3(0.0f),
                                                "forward", kLandingAhead);
        p = Lib_Tools::ScatterPos(p, 1);
        // Set after the scattering, so the height stays exact whatever the scatter did.
        p.y = kLandingHeight;
        return p;
    }
    return glm::vec3(0.0f);
}

}  // namespace ih
