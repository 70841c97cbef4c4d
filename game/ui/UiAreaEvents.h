#pragma once
// The area interface's subscriber to what happens in the area: it feeds the minimaps (small map
// first, then the big one), the unit cards, the red edge of a hit on the player's car, the
// match notifier, the portal dialog and the diagnostic panels. Owned by the interface root and
// gone with it.

#include <map>
#include <utility>

#include "engine/scene/tracked.h"
#include "game/core/AreaEvents.h"

namespace ih {

class MbvUi_ScnArea;
class Mbv_Ui_MiniMapIndicator;

class UiAreaEvents : public AreaObserver {
  public:
    explicit UiAreaEvents(MbvUi_ScnArea& prmRoot) : scrRoot(&prmRoot) {}

    void OnUnitAdded(MbvUnit& prmUnit) override;
    void OnUnitChanged(MbvUnit& prmUnit) override;
    void OnUnitHit(const UnitHit& prmHit) override;
    void OnUnitDestroyed(MbvUnit& prmUnit) override;
    void OnVolleyShot(MbvGun& prmGun) override;
    void OnDriveLogged(MbvVehicle& prmVehicle) override;
    void OnWallsBuilt() override;
    void OnRoadsBuilt() override;
    void OnPortalsBuilt() override;
    void OnPortalActivated(DisPropPortal& prmPortal) override;
    void OnPortalEntered(DisPropPortal& prmPortal) override;
    void OnMatchReady(MatchEnergy& prmMatch, MbvBuilding* prmCapsule) override;
    void OnMatchEnded(MatchEnergy& prmMatch) override;
    void OnMatchOffered(MatchEnergy& prmMatch) override;
    void OnNoMatchOffered() override;
    void OnPlayerAmmoChanged(int prmSlot, int prmAdded) override;

  private:
    eng::Weak<MbvUi_ScnArea> scrRoot;
    // The capsule markers of each ready match (by match id): on the small and on the big map.
    std::map<int, std::pair<eng::Weak<Mbv_Ui_MiniMapIndicator>, eng::Weak<Mbv_Ui_MiniMapIndicator>>>
        dictMatchIndicators;
};

}  // namespace ih
