/*
 * Runs one patrol vehicle along its list of corners, from its creation at the last corner to the
 * payout when it is destroyed. ccvCornerIndex and ccvPartolDirection hold the place on the route:
 * TargetToNextCorner moves them, and TargetToCorner turns them into a move order. For a restored
 * patrol, the corners and the saved values have to be in place before the vehicle is attached,
 * because attaching it sends it off at once.
 */
#include "game/districts/DisPropPatrol.h"

#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/User.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

void DisPropPatrol::InitPatrol_By_PlayerPrefs(int prmCornerIndex, int64_t prmTmcLastDestroy,
                                              int prmPatrolDirection, const Price& prmPrice) {
    ccvCornerIndex = prmCornerIndex;
    tmcLastDestroy = prmTmcLastDestroy;
    ccvPartolDirection = prmPatrolDirection;
    thePrice = prmPrice;
}

void DisPropPatrol::InitPatrol_By_PlayerPrefs_Unit(MbvVehicle* prmVehicle) {
    scrVehicle = prmVehicle;
    TargetToCorner();
}

// A vehicle already marked for destruction counts as gone, even while the link still resolves.
bool DisPropPatrol::IsVehicleExist() const {
    const MbvVehicle* v = scrVehicle.get();
    return v != nullptr && !v->gameObject().isDestroying();
}

void DisPropPatrol::StartPatrol() {
    ccvCornerIndex = static_cast<int>(lstCorners.size()) - 1;
    ccvPartolDirection = PatrolDirection::BACKWARD;
    GenVehicle(ccvCornerIndex);
    AreaEvents::Publish([this](AreaObserver& o) { o.OnPatrolStarted(*this); });
}

void DisPropPatrol::GenVehicle(int prmCornerIndex) {
    // An index outside the chain, such as -1 from an empty one, creates nothing and leaves
    // scrVehicle as it was.
    if (prmCornerIndex < 0 || prmCornerIndex >= static_cast<int>(lstCorners.size())) return;
    MbvUnit* unit = AppCore::thePC_Units->Gen_Unit(
        ccvUnitKindDetailId, Lib_Tools::get_Default_Enemy_RaceId(), true,
        lstCorners[prmCornerIndex], glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 0, 0, 0, true, false);
    auto* vehicle = dynamic_cast<MbvVehicle*>(unit);
    if (!vehicle) {
        // A kind that is no vehicle cannot patrol; the unit is not kept.
        if (unit) AppCore::thePC_Units->Destroy_Unit(&unit->gameObject());
        return;
    }
    vehicle->ccvPatrolId = ccvPartolId;
    scrVehicle = vehicle;
}

// With three corners, a fresh patrol at index 2 heading backward is sent to 1, 0, 0 again as the
// direction turns, then 1, 2, 2 and 1.
void DisPropPatrol::TargetToNextCorner() {
    const int last = static_cast<int>(lstCorners.size()) - 1;
    if (ccvPartolDirection == PatrolDirection::FORWARD) {
        if (ccvCornerIndex < last)
            ++ccvCornerIndex;
        else
            ccvPartolDirection = PatrolDirection::BACKWARD;
    } else {
        if (ccvCornerIndex <= 0)
            ccvPartolDirection = PatrolDirection::FORWARD;
        else
            --ccvCornerIndex;
    }
    TargetToCorner();
}

void DisPropPatrol::TargetToCorner() {
    MbvVehicle* v = scrVehicle.get();
    if (!v || ccvCornerIndex < 0 || ccvCornerIndex >= static_cast<int>(lstCorners.size())) return;
    v->Target_To_Pos(lstCorners[ccvCornerIndex], TargetSourceKind::VEHICLE,
                     CommandBehaviourType::DEFENSIVE);
}

void DisPropPatrol::PatrolDestroyed() {
    tmcLastDestroy = AppCore::getSecond();
    // Unlinked before the observers are told, so IsVehicleExist already answers false inside
    // OnPatrolDestroyed.
    scrVehicle.reset();
    if (AppCore::theUser) AppCore::theUser->EarnPrice(thePrice);
    AreaEvents::Publish([this](AreaObserver& o) { o.OnPatrolDestroyed(*this); });
}

}  // namespace ih
