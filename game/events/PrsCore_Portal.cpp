/*
 * Restores, builds, lights and uses the district's portals, which live in the district's own list.
 * Work at area start has two stages: the reset writes the saved state into the portals, and
 * Gen_By_DisPropPortals later makes buildings for the deployed ones. During play the timer
 * activates a portal near the player, while ShowPortalUi does so on contact and announces the
 * entry. TeleportTo needs both a building and an active portal. Observers hear of these steps
 * through AreaEvents.
 */
#include "game/events/PrsCore_Portal.h"

#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/persistence/PrefCodec_Portals.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {

District* currentDistrict() {
    return AppCore::thePC_ScnArea ? AppCore::thePC_ScnArea->theDistrict.get() : nullptr;
}

}  // namespace

void PrsCore_Portal::ResetComp(int) {
    // A mark left by an earlier area of this process would hold the checks back.
    tmcLastCheck = 0;
    if (AppCore::thePC_ScnArea && AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs)
        ResetComp_For_PlayerPrefs();
}

void PrsCore_Portal::ResetComp_For_PlayerPrefs() {
    District* dis = currentDistrict();
    const PrefItemStr* item = AppCore::thePC_PlayerPrefs->Get_PreItemStr(PlayerPrefKey::LAVPortals);
    if (!dis || !item) return;
    for (const PortalRecord& r : PrefCodec_Portals::Decode(item->curValue)) {
        DisPropPortal* portal = Get_DisPropPortal_By_PortalId(r.ccvPortalId);
        // The portal is added before the deployed test below, so a saved portal that was not
        // deployed still gets its place in the list.
        if (!portal) portal = dis->AddPortal(r.ccvPortalId).get();
        if (!r.isDeployed) continue;
        // Position, kind and rotation go in first, then the active state. A record that is active
        // but not deployed never gets here, so its active flag is not applied.
        portal->DeployOnMap(r.vecPos, r.ccvUnitKindDetailId, r.ccvRotY);
        if (r.isActive) portal->ActivateOnMap();
    }
}

void PrsCore_Portal::Gen_By_DisPropPortals() {
    District* dis = currentDistrict();
    if (!dis) return;
    for (const auto& portal : dis->lstDisPropPortals)
        if (portal && portal->isDeployed) Gen_Portal(portal);
    // Sent once after the loop, even when no portal was deployed, but not when there is no
    // district.
    AreaEvents::Publish([](AreaObserver& o) { o.OnPortalsBuilt(); });
}

void PrsCore_Portal::Gen_Portal(const std::shared_ptr<DisPropPortal>& prmDisPropPortal) {
    if (!prmDisPropPortal) return;
    prmDisPropPortal->GenBuiding();
    // The link back from the building to its portal can be set only once GenBuiding has run, and
    // it is skipped when that left no building.
    if (MbvBuilding* building = prmDisPropPortal->scrBuilding.get())
        building->theDisPropPortal = prmDisPropPortal;
}

DisPropPortal* PrsCore_Portal::Get_DisPropPortal_By_PortalId(int prmPortalId) {
    District* dis = currentDistrict();
    if (!dis) return nullptr;
    for (const auto& portal : dis->lstDisPropPortals)
        if (portal && portal->ccvPortalId == prmPortalId) return portal.get();
    return nullptr;
}

DisPropPortal* PrsCore_Portal::Get_DisPropPortal_By_UnitId(int prmUnitId) {
    District* dis = currentDistrict();
    if (!dis) return nullptr;
    for (const auto& portal : dis->lstDisPropPortals) {
        if (!portal) continue;
        const MbvBuilding* building = portal->scrBuilding.get();
        if (building && building->ccvUnitId == prmUnitId) return portal.get();
    }
    return nullptr;
}

void PrsCore_Portal::timerCheck_OneSec() {
    // With the mark at second 10, calls at 11 to 13 return and the one at 14 checks.
    if (AppCore::getSecondDif(tmcLastCheck) <= 3) return;
    tmcLastCheck = AppCore::getSecond();
    CheckAllPortals();
}

void PrsCore_Portal::CheckAllPortals() {
    User* user = AppCore::theUser;
    District* dis = currentDistrict();
    if (!user || !user->isFocused() || !dis) return;
    const glm::vec3 pos = user->scrVehicle->transform().position();
    for (const auto& portal : dis->lstDisPropPortals) {
        // The first portal in list order counts, not the nearest, and a distance of exactly 8 is
        // still within reach.
        if (!portal || Lib_Tools::get_Distance(portal->vecPos, pos) > ccvActivateRadius) continue;
        // An active portal in reach ends the search, so standing by it neither announces it again
        // nor lights a later one in the list.
        if (portal->isActive) return;
        portal->ActivateOnMap();
        DisPropPortal& lit = *portal;
        AreaEvents::Publish([&lit](AreaObserver& o) { o.OnPortalActivated(lit); });
        return;
    }
}

void PrsCore_Portal::ShowPortalUi(DisPropPortal& prmDisPropPortal) {
    // Activated before the event goes out, so observers of OnPortalEntered find the portal already
    // active.
    prmDisPropPortal.ActivateOnMap();
    AreaEvents::Publish(
        [&prmDisPropPortal](AreaObserver& o) { o.OnPortalEntered(prmDisPropPortal); });
}

void PrsCore_Portal::TeleportTo(DisPropPortal& prmDisPropPortal) {
    User* user = AppCore::theUser;
    const MbvBuilding* building = prmDisPropPortal.scrBuilding.get();
    if (!user || !user->isFocused() || !building) return;
    // Only an active portal is a destination.
    if (!prmDisPropPortal.isActive) return;
    const glm::vec3 pos = Lib_Tools::Get_Corner_Pos(&building->gameObject(), glm::vec3(0.0f),
                                                    "forward", ccvTeleportOffset);
    // The vehicle is turned half a circle from the portal's own rotation: 270 becomes 90, and 90
    // becomes -90, which is passed on without being brought into 0 to 360.
    PrsCore_ScnArea::SetUnitPos(user->scrVehicle.get(), pos, prmDisPropPortal.ccvRotY - 180.0f);
}

std::vector<PortalRecord> PrsCore_Portal::Get_PortalRecords() {
    std::vector<PortalRecord> out;
    District* dis = currentDistrict();
    if (!dis) return out;
    for (const auto& p : dis->lstDisPropPortals) {
        if (!p) continue;
        // The values are given by position, so their order must match the fields of PortalRecord.
        // Portals that are not deployed are recorded too.
        out.push_back(PortalRecord{p->ccvPortalId, p->ccvUnitKindDetailId, p->vecPos, p->ccvRotY,
                                   p->isDeployed, p->isActive});
    }
    return out;
}

}  // namespace ih
