/*
 * Carries a fired projectile forward one physics step at a time and decides when its flight is
 * over. StartFire must come first, because steps and trigger contacts are ignored until it sets
 * isFired. Each step moves the projectile, sweeps the path it covered for solids, then checks its
 * range, steers it if guided and checks its lowest height. Contacts from the sweep and from the
 * engine's triggers meet in HandleContact, which passes them to the manager of the touched kind;
 * isEnded keeps an ended projectile from being handled twice.
 */
#include "game/units/MbvAmmo.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/euler.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/MbvSound.h"
#include "game/services/PrsCore_Sounds.h"
#include "game/units/MbvAmmoEffect.h"
#include "game/units/MbvUnit.h"
#include "game/units/PrsCore_Ammos.h"
#include "game/units/PrsCore_Units.h"
#include "game/world/MbvEnv.h"
#include "game/world/MbvRoadLight.h"
#include "game/world/MbvWall.h"
#include "game/world/PrsCore_Envs.h"
#include "game/world/PrsCore_RoadLights.h"
#include "game/world/PrsCore_Walls.h"

namespace ih {

void MbvAmmo::StartFire() {
    vecStart = transform().position();
    tmcStart = AppCore::getSecond();
    spdMove_Cur = 0.0f;
    if (MbvAmmoEffect* effect = scrAmmoEffect.get()) effect->ps.Play();
    isFired = true;
}

// Only the reference is kept: the aim point is read anew from the object on each guided step, and
// once the object is gone the projectile flies straight on.
void MbvAmmo::Target_To_Object(eng::GameObject* prmTarget, MbvUnit* prmScrTarget) {
    goTarget = prmTarget;
    scrTarget = prmScrTarget;
    ccvTargetType = TargetType::OBJECT;
}

void MbvAmmo::Target_To_Pos(const glm::vec3& prmPos) {
    vecPos_Target = prmPos;
    ccvTargetType = TargetType::POS;
}

void MbvAmmo::PlaySound() {
    if (!AppCore::thePC_Sounds) return;
    scrSound =
        AppCore::thePC_Sounds->PlayOneShot(&gameObject(), transform().position(), ccvSoundType);
}

// Call this once per step, since for a guided projectile each call also accelerates it. With
// spdMove_Step 0.2 and a 0.02 s step, the first call returns 0.004 and raises spdMove_Step to
// 0.208, so the gain itself grows by 4% each time.
float MbvAmmo::getSpdMove() {
    if (!isGuided) return spdMove_Tar;
    if (spdMove_Cur < spdMove_Tar) {
        spdMove_Cur += spdMove_Step * eng::time().fixedDeltaTime();
        spdMove_Step *= 1.04f;
        return spdMove_Cur;
    }
    return spdMove_Tar;
}

void MbvAmmo::fixedUpdate() {
    if (!isFired || isEnded || gameObject().isDestroying()) return;
    const glm::vec3 from = transform().position();
    // The speed is a distance per step, not per second, so it is not multiplied by the step time.
    const glm::vec3 to = from + transform().forward() * getSpdMove();
    transform().setPosition(to);
    if (SweepStep(from, to)) return;

    ccvDistanceFromStart = Lib_Tools::get_Distance(vecStart, to);
    // The removal takes effect at the end of the step; the rest of the step still runs.
    if (ccvDistanceFromStart > ccvDistanceMax) AppCore::thePC_Ammos->Destroy_Ammo(this);

    // Both bounds are exclusive, so the default window of 0 to 0 never steers.
    if (isGuided && ccvGuideDisConditionMin < ccvDistanceFromStart &&
        ccvDistanceFromStart < ccvGuideDisConditionMax) {
        isRotate = false;
        if (ccvTargetType == TargetType::OBJECT) {
            if (eng::GameObject* target = goTarget.get()) {
                vecPos_Target = target->transform().position() + glm::vec3(0, ccvTargetYUp, 0);
                isRotate = true;
            }
        } else if (ccvTargetType == TargetType::POS) {
            // Within 2 units of a fixed point the heading is kept, as the direction to so near a
            // point swings sharply.
            if (Lib_Tools::get_Distance(vecPos_Target, to) > 2.0f) isRotate = true;
        }
        if (isRotate) {
            relativePos = vecPos_Target - to;
            // A direction of almost no length gives no usable rotation.
            if (glm::dot(relativePos, relativePos) > 1e-8f) {
                rotLook = eng::lookRotation(relativePos);
                // The share of the remaining turn made in this step: 0.02 s with spdRotate1 at 2
                // gives 0.4. The clamp keeps a fast turn from overshooting.
                const float t =
                    std::clamp(eng::time().fixedDeltaTime() * spdRotate1 * 10.0f, 0.0f, 1.0f);
                transform().setRotation(glm::slerp(transform().rotation(), rotLook, t));
            }
        }
    }

    if (transform().position().y < ccvMinY) {
        isEnded = true;
        AppCore::thePC_Ammos->Collision_Ammo_To_Ground(this, nullptr, isHowitzer);
    }
}

bool MbvAmmo::SweepStep(const glm::vec3& prmFrom, const glm::vec3& prmTo) {
    glm::vec3 origin = prmFrom;
    const glm::vec3 path = prmTo - prmFrom;
    float left = glm::length(path);
    if (left <= 1e-6f) return false;
    const glm::vec3 dir = path / left;
    // A few solids may be passed over in one step (the shooter's own body, its own side).
    for (int i = 0; i < 4 && left > 0.0f; ++i) {
        eng::RaycastHit hit;
        if (!eng::physics().raycast(origin, dir, left, hit)) return false;
        eng::GameObject* other = hit.gameObject.get();
        if (!other) return false;
        // Falling below the lowest height is the ground rule of the step; leave it to that.
        if (prmTo.y < ccvMinY && Lib_Tools::is_Object_Ground(other)) return false;
        // The contact happens where the path meets the solid, not past it.
        transform().setPosition(origin + dir * hit.distance);
        if (HandleContact(*other)) return true;
        transform().setPosition(prmTo);
        // Restarting slightly beyond the hit keeps the next ray off the same surface. In a step of
        // 1.0 with a hit at 0.4, the origin moves on 0.41 and 0.59 is left.
        const float passed = hit.distance + 0.01f;
        origin += dir * passed;
        left -= passed;
    }
    return false;
}

void MbvAmmo::onTriggerEnter(eng::GameObject& prmOther) {
    if (!isFired || isEnded || gameObject().isDestroying()) return;
    HandleContact(prmOther);
}

bool MbvAmmo::HandleContact(eng::GameObject& prmOther) {
    if (isEnded) return true;
    eng::GameObject* goAmmo = &gameObject();
    if (Lib_Tools::is_Object_Unit(&prmOther)) {
        // The shooter's own vehicle is never hit by its shots.
        if (prmOther.name() == strParentVehicleName) return false;
        AppCore::thePC_Units->Collision_Ammo_To_Unit(this, &prmOther, ccvRaceId);
    } else if (Lib_Tools::is_Object_Env(&prmOther)) {
        AppCore::thePC_Envs->Collision_Ammo_To_Env(goAmmo, &prmOther);
    } else if (Lib_Tools::is_Object_RoadLight(&prmOther)) {
        AppCore::thePC_RoadLights->Collision_Ammo_To_RoadLight(goAmmo, &prmOther);
    } else if (Lib_Tools::is_Object_Wall(&prmOther)) {
        AppCore::thePC_Walls->Collision_Ammo_To_Wall(goAmmo, &prmOther);
    } else if (Lib_Tools::is_Object_Ground(&prmOther)) {
        // A shell's trigger meets the floor while its centre is still above it: that is the
        // shell landing, and it explodes with its blast as one that dips below the ground.
        if (isHowitzer)
            AppCore::thePC_Ammos->Collision_Ammo_To_Ground(this, &prmOther, true);
        else
            AppCore::thePC_Envs->Collision_Ammo_To_Env(goAmmo, &prmOther);
    } else {
        return false;
    }
    // The handler decides whether the projectile dies; if it was not marked for destruction, the
    // flight goes on.
    isEnded = goAmmo->isDestroying();
    return isEnded;
}

}  // namespace ih
