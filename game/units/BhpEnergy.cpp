#include "game/units/BhpEnergy.h"

#include "engine/physics/collider.h"
#include "game/units/MbvBuilding.h"

namespace ih {

void BhpEnergy::InitComp(MbvBuilding* prmBuilding) {
    scrBuilding = prmBuilding;
    if (scrBuilding && scrBuilding->ccvUnitKind == UnitKind::ENERGY) BuryCapsule();
}

void BhpEnergy::BuryCapsule() {
    if (eng::GameObject* all = goTopAll.get())
        all->transform().setLocalPosition({0.0f, valUnderGround, 0.0f});
    SetColumnCollider(false);
}

// The first box collider is the capsule's column; the base (the second) stays on always.
void BhpEnergy::SetColumnCollider(bool prmIsEnabled) {
    if (!scrBuilding || scrBuilding->lstColliders.empty()) return;
    if (eng::BoxCollider* col = scrBuilding->lstColliders.front().get())
        col->setEnabled(prmIsEnabled);
}

void BhpEnergy::SetMatchStatus(int prmMatchStatus) {
    ccvMatchStatus = prmMatchStatus;
    switch (prmMatchStatus) {
        case MatchStatus::WAITING_FOR_READY:
        case MatchStatus::READY_TO_START:
            BuryCapsule();
            break;
        case MatchStatus::STARTTED:
            if (eng::GameObject* all = goTopAll.get())
                all->transform().setLocalPosition({0.0f, valUnderGround, 0.0f});
            SetColumnCollider(true);
            isProcessingToTop = true;
            break;
        default:
            break;
    }
    // The icon is drawn again with the suffix of the new status; after ENDED the unit is
    // already on its way out and the minimaps drop the icon at their next refresh.
    if (scrBuilding) scrBuilding->Refresh_MiniMapIcon();
}

void BhpEnergy::UpdateRise(float prmFrameTime) {
    if (!isProcessingToTop) return;
    eng::GameObject* all = goTopAll.get();
    if (!all) {
        isProcessingToTop = false;
        return;
    }
    all->transform().translate({0.0f, kSpdRise * prmFrameTime, 0.0f});
    if (all->transform().position().y >= 0.0f) isProcessingToTop = false;
}

}  // namespace ih
