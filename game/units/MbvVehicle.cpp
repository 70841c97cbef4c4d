/*
 * Drives a vehicle in an area scene, by helm when focused and by computer otherwise. fixedUpdate
 * clears isMoving and isTurning, picks one of the two ways and places the shadow last. For the
 * computer, Turn_To_Target and the distance test set the flags and signs that Move_Computer and
 * Sideaway_Drone then use, so their order matters. For the player, Update_Focused turns helm
 * deflection into motor torque, brakes and steering angles. On the unit's timer tick, update drops
 * far targets and runs the turrets' slower work.
 */
#include "game/units/MbvVehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/HelmVals.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvWheel.h"

namespace ih {

namespace {

// Probes 0.1 to each side (and ahead and behind) tell where the target lies.
constexpr float kProbe = 0.1f;
// Brake torque per unit of spdMove.
constexpr float kBrakePerSpd = 450.0f;
// Rolling against the helm faster than this (rpm) brakes first.
constexpr float kAgainstRpm = 30.0f;
// A computer vehicle nearer its object target than this share of its firing distance backs
// away: it fights from where it can fire, never from on top of the unit (a car that drives
// into it would otherwise carry it along on its bonnet).
constexpr float kStandOffShare = 0.5f;

// A wreck's helm: centred and held there, so the wheels brake and straighten.
const HelmVals& stillHelm() {
    static const HelmVals still = [] {
        HelmVals h;
        // Held rather than released: Update_Focused refreshes the steering values only while the
        // helm is dragged, so a released helm would leave a wreck's front wheels at their last
        // angle.
        h.isDragging_Helm = true;
        return h;
    }();
    return still;
}

const HelmVals& currentHelm() {
    static const HelmVals released;
    if (const MbvCore_ScnArea* area = AppCore::crArea.get()) return area->thePlayerHelm.Vals();
    return released;
}

float signOf(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

void MbvVehicle::start() {
    // fixedUpdate asks canTurn before any driving, so a kind that cannot turn does not drive
    // either, whatever canMove says.
    bhpTurn.canTurn = Lib_Tools::is_Vehicle_CanTurn(ccvUnitKind);
    bhpMove.canMove = Lib_Tools::is_Vehicle_CanMove(ccvUnitKind);
    MbvUnit::start();
}

void MbvVehicle::update() {
    if (torg.UpdateTick()) {
        if (!bhpFocus.isFocused) Behavior_NotFocused_Disable_FarTargets();
        for (auto& t : lstTurrets)
            if (MbvTurret* turret = t.get()) turret->TickOneSec();
    }
}

void MbvVehicle::fixedUpdate() {
    if (AppCore::ccvSceneType == SceneType::AREA) {
        // Cleared each step and set again only while there is a target to follow; otherwise the
        // vehicle would drive on after losing it.
        bhpMove.isMoving = false;
        bhpTurn.isTurning = false;
        if (bhpTurn.canTurn) {
            if (bhpFocus.isFocused)
                Update_Focused(isWreck() ? stillHelm() : currentHelm());
            else
                Update_Computer(eng::time().fixedDeltaTime());
        }
        // Reaches vehicles that cannot turn and so skip Update_Computer, which makes the same call
        // itself.
        if (!bhpFocus.isFocused) Behavior_NotFocused_Target_To_NearestEnemy();
    }
    Behavior_Check_Shadow();
}

void MbvVehicle::Set_Focused(bool prmIsFocused) {
    bhpFocus.isFocused = prmIsFocused;
    for (auto& t : lstTurrets)
        if (MbvTurret* turret = t.get()) turret->Set_Focused(prmIsFocused);
}

bool MbvVehicle::isFireAllowed() const {
    // A wreck does not fire, and nothing fires while a dialog holds the game still.
    if (isWreck()) return false;
    return !(AppCore::thePC_GamePauser && AppCore::thePC_GamePauser->IsGamePaused());
}

void MbvVehicle::Player_FireDown(int prmAmmoKindId) {
    if (!isFireAllowed()) return;
    for (auto& t : lstTurrets)
        if (MbvTurret* turret = t.get()) turret->Player_FireDown(prmAmmoKindId);
}

void MbvVehicle::Player_FireHeld(int prmAmmoKindId) {
    if (!isFireAllowed()) return;
    for (auto& t : lstTurrets)
        if (MbvTurret* turret = t.get()) turret->Player_FireHeld(prmAmmoKindId);
}

MbvGun* MbvVehicle::GetGun_By_AmmoKind(int prmAmmoKindId, int prmGunIndex) const {
    // A negative index would turn into a huge one in the size_t cast below.
    if (prmGunIndex < 0) return nullptr;
    for (const auto& t : lstTurrets) {
        MbvTurret* turret = t.get();
        // The index counts within one turret. For index 1 and turrets with one and two guns, the
        // first turret is skipped and the second gun of the other is tested.
        if (!turret || prmGunIndex >= static_cast<int>(turret->lstGuns.size())) continue;
        MbvGun* gun = turret->lstGuns[static_cast<size_t>(prmGunIndex)].get();
        if (gun && gun->ccvAmmoKindId == prmAmmoKindId) return gun;
    }
    return nullptr;
}

void MbvVehicle::Prs_Destroy() {
    bhpTarget.goTarget.reset();
    for (auto& t : lstTurrets)
        if (MbvTurret* turret = t.get()) turret->Prs_Destroy();
}

float MbvVehicle::Get_HelmRatio(float prmEmpty, float prmCur) {
    const float c = std::fabs(prmCur);
    // With a dead zone of 20, a deflection of 60 or -60 gives (60 - 20) / 80 = 0.5, and one of 20
    // gives 0. prmEmpty has to stay below 100 to keep the divisor positive.
    if (c > prmEmpty) return (c - prmEmpty) / (100.0f - prmEmpty);
    return 0.0f;
}

float MbvVehicle::getEnginePitch(float prmRpm, float prmMaxMove) {
    const float rpm = std::fabs(prmRpm) > 90.0f ? 90.0f : prmRpm;
    return rpm / prmMaxMove;
}

void MbvVehicle::Update_Focused(const HelmVals& prmHelm) {
    if (prmHelm.isDragging_Helm) {
        bhpMove.helmSign = signOf(prmHelm.ccvDifY);
        bhpMove.helmRatio = Get_HelmRatio(bhpMove.helmEmpty, prmHelm.ccvDifY);
        bhpTurn.helmSign = signOf(prmHelm.ccvDifX);
        bhpTurn.helmRatio = Get_HelmRatio(bhpTurn.helmEmpty, prmHelm.ccvDifX);
    } else {
        // Releasing the helm clears the drive values alone; steering keeps its last sign and
        // ratio.
        bhpMove.helmSign = 0.0f;
        bhpMove.helmRatio = 0.0f;
    }

    MbvWheel* fl = bhpWheel.flWheel.get();
    MbvWheel* fr = bhpWheel.frWheel.get();
    MbvWheel* rl = bhpWheel.rlWheel.get();
    MbvWheel* rr = bhpWheel.rrWheel.get();
    if (!fl || !fr || !rl || !rr || !fl->colMain || !fr->colMain || !rl->colMain || !rr->colMain)
        return;
    eng::WheelCollider& cfl = *fl->colMain;
    eng::WheelCollider& cfr = *fr->colMain;
    eng::WheelCollider& crl = *rl->colMain;
    eng::WheelCollider& crr = *rr->colMain;

    const float rpm = crl.rpm();
    // The rear-left wheel stands for the vehicle's speed. At maxMove rpm or above this branch is
    // left and the brakes hold the speed down.
    if (bhpMove.helmRatio != 0.0f && std::fabs(rpm) < bhpMove.maxMove && !isWreck()) {
        const float torque = bhpMove.spdMove * bhpMove.helmSign * bhpMove.helmRatio;
        crl.motorTorque = torque;
        crr.motorTorque = torque;
        bhpMove.isBreak = false;
    } else {
        bhpMove.isBreak = true;
        // Braking leaves the motor torque as it was, so a wreck needs this to lose the last torque
        // it was given.
        if (isWreck()) {
            crl.motorTorque = 0.0f;
            crr.motorTorque = 0.0f;
        }
    }
    // Overrides the drive branch: with the helm back while the wheels roll forward at 50 rpm,
    // reverse torque and brakes work together until the rpm has fallen to 30.
    if (bhpMove.helmSign < 0.0f && rpm > kAgainstRpm)
        bhpMove.isBreak = true;
    else if (bhpMove.helmSign > 0.0f && rpm < -kAgainstRpm)
        bhpMove.isBreak = true;
    // With spdMove 10, full helm gives a motor torque of 10 and the brakes give 4500, so braking
    // outweighs a torque still set.
    const float brake = bhpMove.isBreak ? bhpMove.spdMove * kBrakePerSpd : 0.0f;
    crl.brakeTorque = brake;
    crr.brakeTorque = brake;

    strLog_Rpm = std::to_string(std::lround(cfl.rpm()));
    strLog_Break = bhpMove.isBreak ? "True" : "False";
    strLog_Torque = std::to_string(std::lround(crl.motorTorque));
    Log_MyCar();
    theSoundStatus.SetEnginePitch(getEnginePitch(cfl.rpm(), bhpMove.maxMove));

    // spdTurn is the largest steering angle here but a turning rate in Turn_To_Target. At 30, with
    // sign -1 and ratio 0.5, the angle is -15.
    const float steer = bhpTurn.spdTurn * bhpTurn.helmSign * bhpTurn.helmRatio;
    cfl.steerAngle = steer;
    cfr.steerAngle = steer;
}

void MbvVehicle::Log_MyCar() {
    AreaEvents::Publish([this](AreaObserver& o) { o.OnDriveLogged(*this); });
}

void MbvVehicle::Update_Computer(float prmDt) {
    if (bhpTarget.ccvTargetType != TargetType::NONE) {
        MbvUnit* targetUnit = bhpTarget.scrUnit_Target.get();
        if (targetUnit) {
            bhpTarget.vec3TargetPos_Cur = targetUnit->transform().position() +
                                          glm::vec3(0.0f, targetUnit->ccvTargetYUp, 0.0f);
        } else {
            bhpTarget.vec3TargetPos_Cur = bhpTarget.vec3TargetPos;
        }
        Turn_To_Target(prmDt);
        if (bhpMove.canMove) {
            bhpTarget.ccvDistToTarget =
                Lib_Tools::get_Distance(transform().position(), bhpTarget.vec3TargetPos_Cur);
            // With ccvDistanceFire 40, an object target nearer than 20 is backed away from, one
            // between 20 and 40 is fought standing, and one beyond 40 is approached. A position
            // target keeps the vehicle driving for as long as it is set.
            const bool tooNear =
                bhpTarget.ccvTargetType == TargetType::OBJECT &&
                bhpTarget.ccvDistToTarget < bhpTarget.ccvDistanceFire * kStandOffShare;
            if (tooNear || bhpTarget.ccvDistToTarget > bhpTarget.ccvDistanceFire ||
                bhpTarget.ccvTargetType == TargetType::POS) {
                bhpMove.isMoving = true;
                bhpMove.ccvMoveSign = tooNear ? -1.0f : 1.0f;
            }
        }
    }
    // Runs without a target too, so that the speed ramp can fall instead of the vehicle stopping
    // dead.
    Move_Computer(prmDt);
    if (ccvUnitKind == UnitKind::DRONE) Sideaway_Drone(prmDt);
    Behavior_NotFocused_Target_To_NearestEnemy();
}

void MbvVehicle::Turn_To_Target(float prmDt) {
    glm::vec3 target;
    if (bhpTarget.ccvTargetType == TargetType::OBJECT) {
        eng::GameObject* go = bhpTarget.goTarget.get();
        if (!go) return;
        target = go->transform().position();
    } else {
        target = bhpTarget.vec3TargetPos;
    }
    const glm::vec3 self = transform().position();
    // Levelled with the vehicle, so that a difference in height does not affect the turn.
    target.y = self.y;

    bhpTurn.ccvTurnSign = -1.0f;
    const glm::vec2 side =
        Lib_Tools::Get_Probe_Distances(self, transform().right(), kProbe, target);
    const float dl = side.x;
    const float dr = side.y;
    if (dl > dr) bhpTurn.ccvTurnSign = 1.0f;
    // The closer to aligned, the slower the turn: a difference of 0.3 gives ratio 0.5, so a
    // spdTurn of 60 turns 30 degrees a second.
    const float d = std::fabs(dl - dr);
    if (d < 0.1f)
        bhpTurn.ccvTurnRatio = 0.2f;
    else if (d < 0.5f)
        bhpTurn.ccvTurnRatio = 0.5f;
    else if (d < 2.0f)
        bhpTurn.ccvTurnRatio = 0.8f;
    else
        bhpTurn.ccvTurnRatio = 1.0f;
    bhpTurn.isTurning = true;
    // A target straight behind also has nearly equal side distances; isTurning then stays true and
    // the vehicle starts round at ratio 0.2.
    if (d < 0.0003f) {
        const glm::vec2 ahead =
            Lib_Tools::Get_Probe_Distances(self, transform().forward(), kProbe, target);
        const float da = ahead.y, db = ahead.x;
        if (da < db)
            bhpTurn.isTurning = false;
        else
            bhpTarget.isOnTargeted = false;
    }
    if (bhpTurn.isTurning)
        transform().rotate(
            {0.0f, prmDt * bhpTurn.ccvTurnSign * bhpTurn.spdTurn * bhpTurn.ccvTurnRatio, 0.0f},
            eng::Space::Self);
}

void MbvVehicle::Move_Computer(float prmDt) {
    BhpMove& m = bhpMove;
    if (m.isMoving) {
        // With accMove 0.5, full speed takes 2 s. The test comes before the addition, so the ratio
        // can end slightly above 1.
        if (m.ccvMoveRatioHor < 1.0f) m.ccvMoveRatioHor += m.accMove * prmDt;
    } else {
        if (m.ccvMoveRatioHor > 0.0f) m.ccvMoveRatioHor -= m.accMove * prmDt;
        if (m.ccvMoveRatioHor < 0.0f) m.ccvMoveRatioHor += m.accMove * prmDt;
    }
    // Replaces the whole velocity, vertical part included. The step time is a factor: 0.02 s,
    // spdMove 5 and ratio 1 give 0.02 * 5 * 70 = 7, so another fixed step length means another
    // speed.
    if (m.ccvMoveRatioHor != 0.0f)
        if (eng::Rigidbody* rb = rbUnit.get())
            rb->setVelocity(transform().forward() *
                            (prmDt * m.spdMove * 70.0f * m.ccvMoveRatioHor * m.ccvMoveSign));
}

void MbvVehicle::Sideaway_Drone(float prmDt) {
    BhpSideaway& s = bhpSideaway;
    s.isSideaway = false;
    if (s.ccvSideawayAngleMax > s.ccvSideawayAngleMaxLimit)
        s.ccvSideawayAngleMax = s.ccvSideawayAngleMaxLimit;
    if (bhpTurn.isTurning) {
        // A left turn raises the angle and a right turn lowers it. The limit is tested before the
        // step, so it can be passed by up to one step, after which the body holds its bank.
        if (bhpTurn.ccvTurnSign < 0.0f && s.ccvSideawayAngle <= s.ccvSideawayAngleMax) {
            s.ccvSideawayAngle += s.ccvSideawayStep * prmDt;
            s.isSideaway = true;
        } else if (bhpTurn.ccvTurnSign > 0.0f && s.ccvSideawayAngle >= -s.ccvSideawayAngleMax) {
            s.ccvSideawayAngle -= s.ccvSideawayStep * prmDt;
            s.isSideaway = true;
        }
    } else {
        // Levels out at 40 degrees per second, 0.8 in a 0.02 s step; the value stays in force for
        // the next bank.
        s.ccvSideawayStep = 40.0f;
        const float step = s.ccvSideawayStep * prmDt;
        if (s.ccvSideawayAngle > 0.0f) {
            s.ccvSideawayAngle = std::max(0.0f, s.ccvSideawayAngle - step);
            s.isSideaway = true;
        } else if (s.ccvSideawayAngle < 0.0f) {
            s.ccvSideawayAngle = std::min(0.0f, s.ccvSideawayAngle + step);
            s.isSideaway = true;
        }
        if (std::fabs(s.ccvSideawayAngle) < 1.0f) {
            s.ccvSideawayAngle = 0.0f;
            s.isSideaway = true;
        }
    }
    // The bank goes on the body, so the root's axes, used for turning and moving, do not tilt with
    // it.
    if (s.isSideaway)
        if (eng::GameObject* body = goBody.get())
            body->transform().setLocalEulerAngles({0.0f, 0.0f, s.ccvSideawayAngle});
}

}  // namespace ih
