#include "game/units/MbvTurret.h"

#include "engine/scene/scene.h"
#include "game/units/MbvGun.h"

namespace ih {

void MbvTurret::Set_Focused(bool prmIsFocused) {
    isFocused = prmIsFocused;
    for (auto& g : lstGuns)
        if (MbvGun* gun = g.get()) gun->Set_Focused(prmIsFocused);
}

void MbvTurret::Player_FireDown(int prmAmmoKindId) {
    for (auto& g : lstGuns)
        if (MbvGun* gun = g.get()) gun->Player_FireDown(prmAmmoKindId);
}

void MbvTurret::Prs_Destroy() {
    if (eng::GameObject* s = goShadow.get()) s->scene().destroy(s);
}

}  // namespace ih
