/*
 * Fills the content lists of one map and hands out the ids of its records. Each Add method that
 * builds a record appends it to the list of its kind; those whose record is needed later also
 * return it, shared with the list, so a caller can go on filling it in. Matches, gift events,
 * regions, revive points and patrols are numbered from a counter per kind, so their ids follow the
 * order of the calls. The placement cursor is separate state that no Add method reads or moves.
 */
#include "game/districts/District.h"

#include "game/core/AppCore.h"

namespace ih {

// The cursor methods return a copy of the position, so a value already passed on does not change
// when the cursor moves again.
glm::vec3 District::initCPos(float prmX, float prmZ) {
    cPos = glm::vec3(prmX, 0.0f, prmZ);
    return cPos;
}

glm::vec3 District::addCPosX(float prmX) {
    cPos.x += prmX;
    return cPos;
}

// Replaces z, whereas addCPosX adds to x. initCPos(10, 20), addCPosX(5) and setCPosZ(-3) leave the
// cursor at (15, 0, -3).
glm::vec3 District::setCPosZ(float prmZ) {
    cPos = glm::vec3(cPos.x, 0.0f, prmZ);
    return cPos;
}

// With prmStaidId 0, prmA1 -1, prmA2 2, prmB 5 and direction "x", the tiles are stain 1 at (-1,
// 5), 2 at (0, 5), 3 at (1, 5) and 1 at (2, 5). When prmA1 is greater than prmA2, no tile is
// added.
void District::FillGroundLine(int prmStaidId, int prmA1, int prmA2, int prmB,
                              const std::string& prmDir, bool prmIsLog) {
    AppCore::cLog(prmIsLog, "FillGroundLine START prmA1: " + std::to_string(prmA1) +
                                " prmA2: " + std::to_string(prmA2) +
                                " prmB: " + std::to_string(prmB) + " prmDir: " + prmDir);
    int stain = prmStaidId;
    for (int i = prmA1; i <= prmA2; ++i) {
        // Only exactly 3 wraps to 1, so the starting value has to lie between 0 and 3 for the
        // stains to stay within 1 to 3. Starting at 0 or at 3 both make the first tile stain 1.
        stain = stain == 3 ? 1 : stain + 1;
        if (prmDir == "x") {
            // The loop index is the sector's x here and its z in the other branch; prmB fills the
            // remaining coordinate.
            AddGround(stain, i, prmB, 0);
        } else {
            AddGround(stain, prmB, i, 0);
            AppCore::cLog(prmIsLog, "FillGroundLine vZ i: " + std::to_string(i) +
                                        " prmB: " + std::to_string(prmB));
        }
    }
}

// Does not check whether the sector already has a tile. A second one is kept in the list, but
// GetDisPropGround goes on returning the first.
void District::AddGround(int prmStainId, int prmSectorX, int prmSectorZ, int prmRotY) {
    lstDisPropGrounds.push_back(
        std::make_shared<DisPropGround>(prmStainId, prmSectorX, prmSectorZ, prmRotY));
}

void District::AddForest(const glm::vec3& prmPos, int prmIterId) {
    lstDisPropForests.push_back(std::make_shared<DisPropForest>(prmPos, prmIterId));
}

void District::AddWall(int prmWallTypeId, int prmWallTextKind, const glm::vec3& prmPos,
                       int prmWidth, float prmRotY, float prmScaleValue, bool prmIsColliderEnable) {
    lstDisPropWalls.push_back(std::make_shared<DisPropWall>(prmWallTypeId, prmWallTextKind, prmPos,
                                                            prmWidth, prmRotY, prmScaleValue,
                                                            prmIsColliderEnable));
}

void District::AddRoad(int prmRoadTypeId, const glm::vec3& prmPos, float prmRotY,
                       float prmScaleValue, const glm::vec2& prmPad) {
    lstDisPropRoads.push_back(
        std::make_shared<DisPropRoad>(prmRoadTypeId, prmPos, prmRotY, prmScaleValue, prmPad));
}

void District::AddRoadSign(int prmRoadSignTypeId, int prmRoadSignKindId, int prmRoadSignHeadType,
                           const glm::vec3& prmPos, float prmRotY, float prmRotZHead,
                           float prmScaleValue, float prmPosY) {
    lstDisPropRoadSigns.push_back(
        std::make_shared<DisPropRoadSign>(prmRoadSignTypeId, prmRoadSignKindId, prmRoadSignHeadType,
                                          prmPos, prmRotY, prmRotZHead, prmScaleValue, prmPosY));
}

// The board is returned as well as listed, so that the same object can be given to a mission line,
// which takes a shared board.
std::shared_ptr<DisPropBillBoard> District::AddBillBoard(int prmBillBoardKindId,
                                                         int prmBillBoardTypeId,
                                                         const glm::vec3& prmPos, float prmRotY,
                                                         float prmScaleValue, bool prmIsShowArrow,
                                                         const glm::vec3& prmPosArrow,
                                                         const glm::quat& quaRotArrow) {
    auto board =
        std::make_shared<DisPropBillBoard>(prmBillBoardKindId, prmBillBoardTypeId, prmPos, prmRotY,
                                           prmScaleValue, prmIsShowArrow, prmPosArrow, quaRotArrow);
    lstDisPropBillBoards.push_back(board);
    return board;
}

void District::AddRoadLight(int prmRoadLightTypeId, const glm::vec3& prmPos, float prmRotY,
                            float prmScaleValue) {
    lstDisPropRoadLights.push_back(
        std::make_shared<DisPropRoadLight>(prmRoadLightTypeId, prmPos, prmRotY, prmScaleValue));
}

void District::AddEnv(int prmEnvTypeId, int prmEnvDetailId, const glm::vec3& prmPos,
                      const glm::vec3& prmScale, const glm::quat& prmRot) {
    lstDisPropEnvs.push_back(
        std::make_shared<DisPropEnv>(prmEnvTypeId, prmEnvDetailId, prmPos, prmScale, prmRot));
}

// Only the match itself goes into a district list here. The signs, the unit and the indicator are
// passed on to the match record and are not added to the district's own lists.
std::shared_ptr<DisPropMatchEnergy> District::AddMatchEnergy(
    int prmMatchType, const glm::vec3& prmPos, const glm::vec3& prmPosPlayerStart,
    float prmPlayerRotY, std::shared_ptr<DisPropRoadSign> prmDisPropRoadSign1,
    std::shared_ptr<DisPropRoadSign> prmDisPropRoadSign2,
    std::shared_ptr<DisPropUnit> prmDisPropUnit,
    std::shared_ptr<DisPropMapIndicator> prmDisPropMapIndicator, int prmInvMatch,
    const Price& prmPrice, int prmReqHealthMax) {
    // Incremented before use, so with the counter at its default of 0 the first match gets id 1.
    // Inserting or reordering calls renumbers the matches that follow.
    const int id = ++ccvLast_DisPropMatchEnergyId;
    auto match = std::make_shared<DisPropMatchEnergy>(
        id, prmMatchType, prmPos, prmPosPlayerStart, prmPlayerRotY, std::move(prmDisPropRoadSign1),
        std::move(prmDisPropRoadSign2), std::move(prmDisPropUnit),
        std::move(prmDisPropMapIndicator), prmInvMatch, prmPrice, prmReqHealthMax);
    lstDisPropMatchEnergys.push_back(match);
    return match;
}

// Changes the match passed in and nothing in the district, so it works the same whether or not
// that match is in this district's list.
void District::AddMatchUnitItem(DisPropMatchEnergy& prmDisPropMatchEnergy, int prmUnitKindDetail,
                                int prmCount) {
    prmDisPropMatchEnergy.AddMatchUnitItem(prmUnitKindDetail, prmCount);
}

// As with a match, the building is handed to the event record and does not appear among the units
// of either race through this call.
std::shared_ptr<DisPropGiftEvent> District::AddGiftEvent(
    const glm::vec3& prmPos, std::shared_ptr<DisPropUnit> prmDisPropBuilding, int prmInvEvent,
    bool prmIsEnable, bool prmIsInfinity) {
    const int id = ++ccvLast_DisPropGiftEventId;
    auto event = std::make_shared<DisPropGiftEvent>(id, prmPos, std::move(prmDisPropBuilding),
                                                    prmInvEvent, prmIsEnable, prmIsInfinity);
    lstDisPropGiftEvents.push_back(event);
    return event;
}

// The label arrives as finished text and is stored next to its code; nothing is looked up here.
std::shared_ptr<DisPropRegion> District::AddRegion(const glm::vec3& prmPos,
                                                   const std::string& prmLabel,
                                                   const std::string& prmLabelCode) {
    const int id = ++ccvLast_RegionId;
    auto region = std::make_shared<DisPropRegion>(id, prmPos, prmLabel, prmLabelCode);
    lstDisPropRegions.push_back(region);
    return region;
}

std::shared_ptr<DisPropRevivePoint> District::AddRevivePoint(const glm::vec3& prmPos,
                                                             float prmRadius, float prmRotY) {
    const int id = ++ccvLast_RevivePointId;
    auto point = std::make_shared<DisPropRevivePoint>(id, prmPos, prmRadius, prmRotY);
    lstDisPropRevivePoints.push_back(point);
    return point;
}

std::shared_ptr<DisPropPatrol> District::AddPatrol(int prmPatrolTypeId, int prmUnitKindDetailId,
                                                   const glm::vec3& prmPosCenter, float prmRadius,
                                                   const Price& prmPrice) {
    const int id = ++ccvLast_PatrolId;
    auto patrol = std::make_shared<DisPropPatrol>(id, prmPatrolTypeId, prmUnitKindDetailId,
                                                  prmPosCenter, prmRadius, prmPrice);
    lstDisPropPatrols.push_back(patrol);
    return patrol;
}

std::shared_ptr<DisPropPortal> District::AddPortal(int prmPortalId) {
    int id = prmPortalId;
    // A given id leaves the counter untouched and is not compared with the ids in use. On a new
    // district, AddPortal(7) followed by AddPortal(-1) gives ids 7 and 1, so whoever passes
    // explicit ids has to keep them apart from the automatic ones.
    if (prmPortalId == -1) id = ++ccvLast_PortalId;
    auto portal = std::make_shared<DisPropPortal>(id);
    lstDisPropPortals.push_back(portal);
    return portal;
}

// Searches the list from the front, so the cost grows with the number of tiles. The pointer is not
// an owner: it stays valid while the tile is held by the list or by another shared pointer, and
// adding more tiles does not disturb it, since the list stores pointers and not the tiles
// themselves.
const DisPropGround* District::GetDisPropGround(int prmSectorX, int prmSectorZ) const {
    for (const auto& g : lstDisPropGrounds)
        if (g->ccvSectorX == prmSectorX && g->ccvSectorZ == prmSectorZ) return g.get();
    return nullptr;
}

}  // namespace ih
