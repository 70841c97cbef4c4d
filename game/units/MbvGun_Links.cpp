// The gun's links to components of the ammunition, the player console and the diagnostic
// panels: a placed missile is made, held on the gun and launched through MbvAmmo; the bound
// fire button tells whether a player's missile may be made ready; each volley shot is counted
// on the vehicle log panel. The console's fire button and the vehicle log panel come with the
// interface; their links compile in once those headers are part of the game.

#include "game/core/AppCore.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvAmmo.h"
#include "game/units/MbvGun.h"
#include "game/units/PrsCore_Ammos.h"
#if __has_include("game/ui/Mbv_Ui_PlayerFire.h")
#include "game/ui/Mbv_Ui_PlayerFire.h"
#define IH_GUN_HAS_PLAYERFIRE 1
#endif
#if __has_include("game/ui/Mbv_Ui_Log_Vehicle.h")
#include "game/core/MbvCore_ScnArea.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_Log_Vehicle.h"
#define IH_GUN_HAS_LOGVEHICLE 1
#endif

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
    const glm::vec3 aim = target ? target->transform().position() : GetAmmoTargetPos();
    ammo->Target_To_Pos(Lib_Tools::ScatterPos(aim, 0));
    bhpPlaceMissile.tmcPlaceMissile = AppCore::getSecond();
    ammo->gameObject().setParent(nullptr, true);
    ammo->StartFire();
    ammo->PlaySound();
    bhpPlaceMissile.scrAmmo.reset();
    return true;
}

bool MbvGun::isFireButtonEmpty() const {
#ifdef IH_GUN_HAS_PLAYERFIRE
    const Mbv_Ui_PlayerFire* btn = scr_Ui_PlayerFire.get();
    // -1 is the unlimited count.
    return btn && btn->ccvCount <= 0 && btn->ccvCount != -1;
#else
    return false;
#endif
}

void MbvGun::Log_FireCount() const {
#ifdef IH_GUN_HAS_LOGVEHICLE
    MbvCore_ScnArea* area = AppCore::crArea.get();
    MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr;
    if (Mbv_Ui_Log_Vehicle* log = ui ? ui->scr_Ui_Log_Vehicle.get() : nullptr)
        log->SetFireCount("A");
#endif
}

}  // namespace ih
