/*
 * Turns a turret toward its target one physics step at a time and hands orders on to its guns.
 * Behavior_Turn lets Set_TurnValues refresh the turning sign and the isTurning and isOnTarget
 * flags, then rotates by them. Target_To_Object and Disable_Target change turret and guns
 * together, which keeps both on one target. The guns are held weakly, so a destroyed one yields
 * null and is skipped.
 */
#include "game/units/MbvTurret.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvGun.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

// Probes 0.1 to each side of the turret, and ahead and behind it.
constexpr float kProbe = 0.1f;

}  // namespace

void MbvTurret::fixedUpdate() {
    Behavior_Turn(eng::time().fixedDeltaTime());
    // Comes after the turn so that the shadow takes this step's rotation.
    Behavior_Check_Shadow();
}

void MbvTurret::Behavior_Turn(float prmDt) {
    if (isFocused || !isTargeted || !isTurnEnable) return;
    Set_TurnValues();
    // A target found gone has just been let go: nothing to turn toward.
    if (!isTargeted || !isTurning) return;
    isRotateEnable = true;
    // At 30 degrees per second a 0.02 s step turns the turret by 0.6 degrees.
    transform().rotate({0.0f, prmDt * ccvTurnSign * spdTurn, 0.0f}, eng::Space::Self);
}

void MbvTurret::Set_TurnValues() {
    const eng::GameObject* target = goTarget.get();
    if (!target) {
        if (AppCore::thePC_Units)
            AppCore::thePC_Units->Disable_Target_By_Name(strParentVehicleName);
        // A turret whose vehicle cannot be found by name lets go on its own.
        if (isTargeted) Disable_Target();
        return;
    }
    const glm::vec3 aim = target->transform().position();
    const eng::Transform& self = transform();
    const glm::vec3 at = self.position();
    isOnTarget = false;
    ccvTurnSign = -1.0f;
    // x belongs to the left probe and y to the right one, so a larger x puts the target on the
    // right and the sign becomes 1.
    const glm::vec2 side = Lib_Tools::Get_Probe_Distances(at, self.right(), kProbe, aim);
    const float dl = side.x, dr = side.y;
    if (dl > dr) ccvTurnSign = 1.0f;
    isTurning = true;
    // Nearly equal side distances mean the target lies straight ahead or straight behind. The
    // second pair of probes tells the two apart: nearer to the front one the turn ends, otherwise
    // isTurning stays true and the turret rotates on.
    if (std::fabs(dl - dr) < ccvTargetPrecision) {
        const glm::vec2 ahead = Lib_Tools::Get_Probe_Distances(at, self.forward(), kProbe, aim);
        const float da = ahead.y, db = ahead.x;
        if (da < db) {
            isTurning = false;
            isOnTarget = true;
        }
    }
}

void MbvTurret::Behavior_Check_Shadow() {
    if (!theShadowStatus.isUsing) return;
    const glm::vec3 p = transform().position();
    theShadowStatus.vecPos = {p.x, 0.0f, p.z};
    if (eng::GameObject* s = goShadow.get())
        s->transform().setPositionAndRotation(theShadowStatus.vecPos, transform().rotation());
}

void MbvTurret::Target_To_Object(eng::GameObject* prmTarget) {
    goTarget = prmTarget;
    // Set for a null target too; the next turning step then finds no object and lets go again.
    isTargeted = true;
    for (auto& g : lstGuns)
        if (MbvGun* gun = g.get()) gun->Target_To_Object(prmTarget);
}

void MbvTurret::Disable_Target() {
    for (auto& g : lstGuns)
        if (MbvGun* gun = g.get()) gun->Disable_Target();
    isTargeted = false;
    goTarget.reset();
}

void MbvTurret::Prs_Destroy() {
    goParent.reset();
    goTarget.reset();
    for (auto& g : lstGuns)
        if (MbvGun* gun = g.get()) gun->Prs_Destroy();
    if (eng::GameObject* s = goShadow.get()) s->scene().destroy(s);
}

void MbvTurret::Set_Focused(bool prmIsFocused) {
    isFocused = prmIsFocused;
    for (auto& g : lstGuns)
        if (MbvGun* gun = g.get()) gun->Set_Focused(prmIsFocused);
}

void MbvTurret::Player_FireDown(int prmAmmoKindId) {
    for (auto& g : lstGuns)
        if (MbvGun* gun = g.get()) gun->Player_FireDown(prmAmmoKindId);
}

void MbvTurret::Player_FireHeld(int prmAmmoKindId) {
    for (auto& g : lstGuns)
        if (MbvGun* gun = g.get()) gun->Player_FireHeld(prmAmmoKindId);
}

void MbvTurret::TickOneSec() {
    for (auto& g : lstGuns)
        if (MbvGun* gun = g.get()) gun->CheckPlaceMissile();
}

}  // namespace ih
