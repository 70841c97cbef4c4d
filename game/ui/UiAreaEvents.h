#pragma once
// The area interface's subscriber to what happens in the area: it builds the interface when the
// area starts, and feeds the minimaps (small map first, then the big one), the unit cards, the
// price panel, the console, the red edge of a hit on the player's car, the match notifier, the
// portal and fight result dialogs and the diagnostic panels. Owned by the interface root and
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

    void OnAreaStarting() override;
    void OnAreaStarted() override;
    void OnMapsSecond() override;
    void OnSceneSecond(int64_t prmSecond, int prmFps) override;
    void OnFightResultDue(int prmFightResult) override;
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
    void OnMissionInfoChanged(DisPropMissionLine& prmLine) override;
    void OnMissionLineHidden(DisPropMissionLine& prmLine) override;
    void OnPatrolStarted(DisPropPatrol& prmPatrol) override;
    void OnPatrolDestroyed(DisPropPatrol& prmPatrol) override;
    void OnPlayerFocused(eng::GameObject& goUnit) override;
    void OnPlayerVehicleChanged(MbvVehicle& prmVehicle) override;
    void OnPlayerPriceEarned(int prmRaceId, const Price& prmEarned) override;
    void OnPlayerHealthSparkle(const HealthSparkle& prmSparkle) override;
    void OnPlayerAmmoChanged(int prmSlot, int prmAdded) override;

  private:
    eng::Weak<MbvUi_ScnArea> scrRoot;
    // The capsule markers of each ready match (by match id): on the small and on the big map.
    std::map<int, std::pair<eng::Weak<Mbv_Ui_MiniMapIndicator>, eng::Weak<Mbv_Ui_MiniMapIndicator>>>
        dictMatchIndicators;
};

}  // namespace ih
