#pragma once
// A patrol: an enemy vehicle driving back and forth along a chain of corners, with a bounty.
// The district content declares it and its corners; the patrol service checks it every two
// game seconds, and the record itself starts, steers and replaces its vehicle.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Price.h"

namespace ih {

class MbvVehicle;
class Mbv_Ui_MiniMapIndicator;

struct DisPropPatrol {
    int ccvPartolId = 0;
    int ccvPatrolTypeId = PatrolType::NONE;
    int ccvUnitKindDetailId = UnitKindDetail::NONE;
    glm::vec3 vecPosCenter{0.0f};
    float ccvRadius = 0.0f;
    Price thePrice;
    std::vector<glm::vec3> lstCorners;
    eng::Weak<MbvVehicle> scrVehicle;
    // The patrol's indicators on the small and the big map: the maps' own, set and cleared by
    // them when the patrol starts and is destroyed (AreaObserver::OnPatrolStarted, ...).
    eng::Weak<Mbv_Ui_MiniMapIndicator> scr_Ui_MiniMapIndicator_Small;
    eng::Weak<Mbv_Ui_MiniMapIndicator> scr_Ui_MiniMapIndicator_Big;
    int64_t tmcLastDestroy = 0;
    int ccvCornerIndex = 0;
    int ccvPartolDirection = PatrolDirection::FORWARD;

    DisPropPatrol(int prmPatrolId, int prmPartolTypeId, int prmUnitKindDetailId,
                  const glm::vec3& prmPosCenter, float prmRadius, const Price& prmPrice)
        : ccvPartolId(prmPatrolId),
          ccvPatrolTypeId(prmPartolTypeId),
          ccvUnitKindDetailId(prmUnitKindDetailId),
          vecPosCenter(prmPosCenter),
          ccvRadius(prmRadius),
          thePrice(prmPrice) {}

    void AddCorner(const glm::vec3& vecCorner) { lstCorners.push_back(vecCorner); }

    // The saved corner, last destruction, direction and bounty.
    void InitPatrol_By_PlayerPrefs(int prmCornerIndex, int64_t prmTmcLastDestroy,
                                   int prmPatrolDirection, const Price& prmPrice);
    // A saved vehicle recreated by the unit loader drives on to the saved corner.
    void InitPatrol_By_PlayerPrefs_Unit(MbvVehicle* prmVehicle);
    bool IsVehicleExist() const;
    // A new vehicle at the last corner, heading back along the chain.
    void StartPatrol();
    void GenVehicle(int prmCornerIndex);
    // Back and forth: at either end the direction turns and the vehicle is sent once more to
    // the corner where it stands.
    void TargetToNextCorner();
    void TargetToCorner();
    // The vehicle was destroyed: the bounty is paid and the replacement clock starts.
    void PatrolDestroyed();
};

}  // namespace ih
