/*
 * Keeps the district's patrols on the road. The patrols themselves belong to the district, and
 * this service holds just the time of its last check. At intervals the timer hands each patrol to
 * CheckPatrol, which either starts a vehicle, sends the live one to its next corner or leaves it
 * alone. PatrolDestroyed passes a loss on to the patrol, and tmcLastDestroy sets how long a
 * replacement waits. Saved progress is written over the district's patrols when an area resumes.
 */
#include "game/events/PrsCore_Patrol.h"

#include "engine/platform/random.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/persistence/PrefCodec_Patrols.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {

// Gives nullptr both before the area service exists and while it has no district, so callers need
// one test.
District* currentDistrict() {
    return AppCore::thePC_ScnArea ? AppCore::thePC_ScnArea->theDistrict.get() : nullptr;
}

}  // namespace

void PrsCore_Patrol::ResetComp(int) {
    // Every area counts its game seconds from its own start (or its save): a mark left by an
    // earlier area in this process would hold the checks back until the clock caught up.
    tmcLastCheck = 0;
    if (AppCore::thePC_ScnArea && AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs)
        ResetComp_For_PlayerPrefs();
}

void PrsCore_Patrol::ResetComp_For_PlayerPrefs() {
    const PrefItemStr* item = AppCore::thePC_PlayerPrefs->Get_PreItemStr(PlayerPrefKey::LAVPatrols);
    if (!item) return;
    for (const PatrolRecord& r : PrefCodec_Patrols::Decode(item->curValue)) {
        DisPropPatrol* patrol = Get_Partol_By_PartolId(r.ccvPartolId);
        // A saved patrol that the district does not have is dropped, not added.
        if (!patrol) continue;
        patrol->InitPatrol_By_PlayerPrefs(
            r.ccvCornerIndex, r.tmcLastDestroy, r.ccvPartolDirection,
            Price().Fill_Area(r.thePrice.Area_So1, r.thePrice.Area_So2, r.thePrice.Area_So3));
    }
}

void PrsCore_Patrol::timerCheck_OneSec() {
    if (AppCore::getSecondDif(tmcLastCheck) < ccvInvCheck) return;
    // Marked before the district test, so a check without a district also uses up the interval.
    tmcLastCheck = AppCore::getSecond();
    District* dis = currentDistrict();
    if (!dis) return;
    for (const auto& patrol : dis->lstDisPropPatrols)
        if (patrol) CheckPatrol(*patrol);
}

void PrsCore_Patrol::CheckPatrol(DisPropPatrol& prmPatrol) {
    // A draw other than 1 leaves the patrol as it is until the next check, which spreads starts
    // and turns over time. It comes before the other tests, so each patrol takes one random number
    // per check whatever its state.
    if (eng::random().range(1, 3) != 1) return;
    // A patrol without corners has nowhere to drive.
    if (prmPatrol.lstCorners.empty()) return;
    if (!prmPatrol.IsVehicleExist()) {
        // With ccvInvCheck 2 the wait is 6 game seconds: a vehicle lost at second 100 can be
        // replaced from 106 on, at the first check that also draws a 1.
        if (AppCore::getSecondDif(prmPatrol.tmcLastDestroy) >= 3 * ccvInvCheck)
            prmPatrol.StartPatrol();
        return;
    }
    MbvVehicle* v = prmPatrol.scrVehicle.get();
    // A vehicle with no target counts like one that has arrived, so it gets a corner to drive to
    // instead of standing still.
    if (v->bhpTarget.ccvTargetType == TargetType::NONE || v->isNearTo_POS_TARGET())
        prmPatrol.TargetToNextCorner();
}

DisPropPatrol* PrsCore_Patrol::Get_Partol_By_PartolId(int prmPatrolId) {
    District* dis = currentDistrict();
    if (!dis) return nullptr;
    for (const auto& patrol : dis->lstDisPropPatrols)
        if (patrol && patrol->ccvPartolId == prmPatrolId) return patrol.get();
    return nullptr;
}

void PrsCore_Patrol::PatrolDestroyed(int prmPatrolId) {
    District* dis = currentDistrict();
    if (!dis) return;
    // Goes through the whole list without stopping at the first match, unlike
    // Get_Partol_By_PartolId.
    for (const auto& patrol : dis->lstDisPropPatrols)
        if (patrol && patrol->ccvPartolId == prmPatrolId) patrol->PatrolDestroyed();
}

int PrsCore_Patrol::Get_LivePatrolCount() {
    District* dis = currentDistrict();
    if (!dis) return 0;
    int n = 0;
    for (const auto& patrol : dis->lstDisPropPatrols)
        if (patrol && patrol->IsVehicleExist()) ++n;
    return n;
}

std::vector<PatrolRecord> PrsCore_Patrol::Get_PatrolRecords() {
    std::vector<PatrolRecord> out;
    District* dis = currentDistrict();
    if (!dis) return out;
    for (const auto& p : dis->lstDisPropPatrols) {
        if (!p) continue;
        // These are the fields that ResetComp_For_PlayerPrefs reads back; a new one has to be
        // handled in both places.
        PatrolRecord r;
        r.ccvPartolId = p->ccvPartolId;
        r.ccvCornerIndex = p->ccvCornerIndex;
        r.tmcLastDestroy = p->tmcLastDestroy;
        r.ccvPartolDirection = p->ccvPartolDirection;
        r.thePrice.Area_So1 = p->thePrice.Area_So1;
        r.thePrice.Area_So2 = p->thePrice.Area_So2;
        r.thePrice.Area_So3 = p->thePrice.Area_So3;
        out.push_back(r);
    }
    return out;
}

}  // namespace ih
