#include "game/units/MbvAmmoEffect.h"

#include "game/core/AppCore.h"

namespace ih {

void MbvAmmoEffect::FreedComp() {
    isFreed = true;
    tmcEffectFreed = AppCore::getSecond();
}

bool MbvAmmoEffect::CheckDestroy() const {
    return isFreed && AppCore::getSecond() - tmcEffectFreed > 5;
}

}  // namespace ih
