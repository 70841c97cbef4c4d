// The gun's links to the ammunition, the player's record and the area's observers: a placed
// missile is made, held on the gun and launched through MbvAmmo; the bound slot of the
// player's ammunition tells whether a player's missile may be made ready and counts the
// player's shots; each volley shot is published.

#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/User.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/AimAssist.h"
#include "game/units/MbvAmmo.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvUnit.h"
#include "game/units/PrsCore_Ammos.h"

namespace ih {

void MbvGun::Gen_PlacedMissile(const glm::vec3& prmStart) {
    PrsCore_Ammos* ammos = AppCore::thePC_Ammos;
    if (!ammos) return;
    MbvAmmo* ammo = ammos->Gen_Ammo(ccvAmmoKindId, ccvRaceId, prmStart, vecScaleAmmo, &gameObject(),
                                    nullptr, GetAmmoTargetPos(), false, false, isFocused);
    bhpPlaceMissile.scrAmmo = ammo;
    if (!ammo) return;
    eng::GameObject& go = ammo->gameObject();
    go.setParent(&gameObject(), true);
    go.transform().setLocalRotation(quaRotAmmo);
}

bool MbvGun::Launch_PlacedMissile() {
    MbvAmmo* ammo = bhpPlaceMissile.scrAmmo.get();
    if (!ammo) return false;
    const eng::GameObject* target = goTarget.get();
    // The player's shell comes down on the enemy the aim assist finds near its aim line.
    const MbvUnit* assisted = target ? nullptr : AimAssist::Find_Target(*this);
    if (assisted) target = &assisted->gameObject();
    const glm::vec3 aim = target ? target->transform().position() : GetAmmoTargetPos();
    ammo->Target_To_Pos(Lib_Tools::ScatterPos(aim, 0));
    bhpPlaceMissile.tmcPlaceMissile = AppCore::getSecond();
    ammo->gameObject().setParent(nullptr, true);
    ammo->StartFire();
    ammo->PlaySound();
    bhpPlaceMissile.scrAmmo.reset();
    return true;
}

// The bound slot's count is 0 or below (and not the unlimited -1).
bool MbvGun::isFireButtonEmpty() const {
    const User* user = AppCore::theUser;
    return ccvPlayerFireSlot != 0 && user && !user->thePlayerAmmo.isAmmoExist(ccvPlayerFireSlot);
}

void MbvGun::Count_PlayerShot() {
    if (!isFocused || ccvPlayerFireSlot == 0) return;
    if (User* user = AppCore::theUser) user->thePlayerAmmo.Count_Shot(ccvPlayerFireSlot);
}

// Tells the area of the shot (the vehicle log panel counts it, "A").
void MbvGun::Log_FireCount() {
    AreaEvents::Publish([this](AreaObserver& o) { o.OnVolleyShot(*this); });
}

}  // namespace ih
