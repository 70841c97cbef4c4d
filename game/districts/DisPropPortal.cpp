/*
 * Keeps a portal's active flag and its building's light in step. Activation and building may come
 * in either order, since both end by refreshing the light from the flag.
 */
#include "game/districts/DisPropPortal.h"

#include "engine/scene/euler.h"
#include "game/core/AppCore.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvBuilding.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

// The child object of a portal building that glows while the portal is active.
constexpr const char* kPortalLight = "ply_ProtalLight_A_001";

}  // namespace

void DisPropPortal::ActivateOnMap() {
    isActive = true;
    RefreshBuildingLight();
}

// Passes the flag on whether true or false, so it can also switch the light off; without a
// building it does nothing.
void DisPropPortal::RefreshBuildingLight() {
    MbvBuilding* building = scrBuilding.get();
    if (!building) return;
    AppCore::thePC_Units->Set_Activate_Portal(&building->gameObject(), kPortalLight, isActive);
}

void DisPropPortal::GenBuiding() {
    MbvUnit* unit = AppCore::thePC_Units->Gen_Unit(
        ccvUnitKindDetailId, Lib_Tools::get_Default_Enemy_RaceId(), false, vecPos,
        eng::quatFromEuler({0.0f, ccvRotY, 0.0f}), 0, 0, 0, false, false);
    auto* building = dynamic_cast<MbvBuilding*>(unit);
    if (!building) {
        if (unit) AppCore::thePC_Units->Destroy_Unit(&unit->gameObject());
        return;
    }
    // Must be set before the refresh, which finds the building through this reference.
    scrBuilding = building;
    RefreshBuildingLight();
}

}  // namespace ih
