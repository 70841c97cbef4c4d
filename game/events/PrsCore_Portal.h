#pragma once
// The district's portals: their buildings at area start (restored from the save when the area
// resumes), activation when the player's vehicle comes near (every four game seconds) or
// touches one, the hand-off to the portal dialog and the teleport itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/ServiceBase.h"
#include "game/persistence/PortalRecord.h"

namespace ih {

struct DisPropPortal;

class PrsCore_Portal : public ServiceBase {
  public:
    PrsCore_Portal() : ServiceBase("PrsCore_Portal") {}

    // Applies the saved portal list when the area resumes. The buildings come afterwards
    // (Gen_By_DisPropPortals), once the unit registry and the races of this area exist.
    void ResetComp(int prmSceneType) override;
    // The saved portal list ("LAVPortals"): saved portals the district lacks are added to it.
    void ResetComp_For_PlayerPrefs();
    // A building for every deployed portal, in list order.
    void Gen_By_DisPropPortals();
    void Gen_Portal(const std::shared_ptr<DisPropPortal>& prmDisPropPortal);
    DisPropPortal* Get_DisPropPortal_By_PortalId(int prmPortalId);
    // The portal whose building carries that unit id; portals without a building are passed.
    DisPropPortal* Get_DisPropPortal_By_UnitId(int prmUnitId);
    void timerCheck_OneSec() override;
    // The first portal within reach of the player's vehicle becomes active.
    void CheckAllPortals();
    // The player's vehicle touched the portal: it becomes active and the portal dialog opens
    // (unless it is open already).
    void ShowPortalUi(DisPropPortal& prmDisPropPortal);
    // The player's vehicle 3.5 units in front of the portal's building, facing away from it.
    void TeleportTo(DisPropPortal& prmDisPropPortal);
    // The save's records of the district's portals, in list order.
    std::vector<PortalRecord> Get_PortalRecords();

    static constexpr float ccvActivateRadius = 8.0f;
    static constexpr float ccvTeleportOffset = 3.5f;
    int64_t tmcLastCheck = 0;
};

}  // namespace ih
