// The gun's links to components of the ammunition, the player console and the diagnostic
// panels: a placed missile is made, held on the gun and launched through MbvAmmo; the bound
// fire button tells whether a player's missile may be made ready and counts the player's
// shots; each volley shot is counted on the vehicle log panel.

#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_Log_Vehicle.h"
#include "game/ui/Mbv_Ui_PlayerFire.h"
#include "game/units/MbvAmmo.h"
#include "game/units/MbvGun.h"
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
    const glm::vec3 aim = target ? target->transform().position() : GetAmmoTargetPos();
    ammo->Target_To_Pos(Lib_Tools::ScatterPos(aim, 0));
    bhpPlaceMissile.tmcPlaceMissile = AppCore::getSecond();
    ammo->gameObject().setParent(nullptr, true);
    ammo->StartFire();
    ammo->PlaySound();
    bhpPlaceMissile.scrAmmo.reset();
    return true;
}

// The bound fire button's count is 0 or below (and not the unlimited -1).
bool MbvGun::isFireButtonEmpty() const {
    const Mbv_Ui_PlayerFire* button = scr_Ui_PlayerFire.get();
    return button && !button->isAmmoExist();
}

void MbvGun::Count_PlayerShot() {
    if (!isFocused) return;
    if (Mbv_Ui_PlayerFire* button = scr_Ui_PlayerFire.get()) button->Count_Shot();
}

// Counts the shot on the vehicle log panel ("A").
void MbvGun::Log_FireCount() const {
    MbvCore_ScnArea* area = AppCore::crArea.get();
    MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr;
    if (Mbv_Ui_Log_Vehicle* log = ui ? ui->scr_Ui_Log_Vehicle.get() : nullptr)
        log->SetFireCount("A");
}

}  // namespace ih
