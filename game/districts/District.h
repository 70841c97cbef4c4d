#pragma once
// One map: identity, border rectangle, starting values, the two races' starting records and
// one list per content kind. A district generator fills it through the builder operations
// below; afterwards it is read by the world builders, the races, the events and the save.
// Every list keeps insertion order.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "game/districts/DisPropBillBoard.h"
#include "game/districts/DisPropEnv.h"
#include "game/districts/DisPropForest.h"
#include "game/districts/DisPropGiftEvent.h"
#include "game/districts/DisPropGround.h"
#include "game/districts/DisPropMapIndicator.h"
#include "game/districts/DisPropMatchEnergy.h"
#include "game/districts/DisPropPatrol.h"
#include "game/districts/DisPropPortal.h"
#include "game/districts/DisPropRace.h"
#include "game/districts/DisPropRegion.h"
#include "game/districts/DisPropRevivePoint.h"
#include "game/districts/DisPropRoad.h"
#include "game/districts/DisPropRoadLight.h"
#include "game/districts/DisPropRoadSign.h"
#include "game/districts/DisPropUnit.h"
#include "game/districts/DisPropWall.h"
#include "game/districts/RoadValues.h"
#include "game/districts/TestBehavVal.h"
#include "game/persistence/PlayerAmmoStatus.h"
#include "game/rules/Price.h"

namespace ih {

class District {
  public:
    int ccvDistrictId = 0;
    int ccvFieldTypeId = 0;
    int ccvRaceId = 0;
    int ccvLast_DisPropMatchEnergyId = 0;
    int ccvLast_DisPropGiftEventId = 0;
    int ccvLast_MissionLineId = 0;
    int ccvLast_RegionId = 0;
    int ccvLast_RevivePointId = 0;
    int ccvLast_PatrolId = 0;
    int ccvLast_PortalId = 0;
    int ccvLast_DisPropMapIndicatorId = 0;
    int ccvLast_PackId = 0;
    std::string ccvTerrainCode;
    int ccvTerrainLevel = 0;
    glm::vec2 vecBorderA{-50.0f, -50.0f};  // smallest x, smallest z
    glm::vec2 vecBorderB{50.0f, 50.0f};    // largest x, largest z
    PlayerAmmoStatus thePlayerAmmoStatus;
    int ccvPlayerStrength = 0;
    float wcr = 0.0f;      // wall scale ratio
    float wyv2 = 0.01f;    // small base height of some walls
    RoadValues rvs;        // the road cursor
    glm::vec3 cPos{0.0f};  // the placement cursor; y stays 0
    TestBehavVal tbvVal;
    DisPropRace myDisPropRace;
    DisPropRace enDisPropRace;
    std::vector<std::shared_ptr<DisPropGround>> lstDisPropGrounds;
    std::vector<std::shared_ptr<DisPropForest>> lstDisPropForests;
    std::vector<std::shared_ptr<DisPropWall>> lstDisPropWalls;
    std::vector<std::shared_ptr<DisPropRoad>> lstDisPropRoads;
    std::vector<std::shared_ptr<DisPropRoadSign>> lstDisPropRoadSigns;
    std::vector<std::shared_ptr<DisPropBillBoard>> lstDisPropBillBoards;
    std::vector<std::shared_ptr<DisPropRoadLight>> lstDisPropRoadLights;
    std::vector<std::shared_ptr<DisPropEnv>> lstDisPropEnvs;
    std::vector<std::shared_ptr<DisPropMatchEnergy>> lstDisPropMatchEnergys;
    std::vector<std::shared_ptr<DisPropGiftEvent>> lstDisPropGiftEvents;
    std::vector<std::shared_ptr<DisPropRegion>> lstDisPropRegions;
    std::vector<std::shared_ptr<DisPropRevivePoint>> lstDisPropRevivePoints;
    std::vector<std::shared_ptr<DisPropPatrol>> lstDisPropPatrols;
    std::vector<std::shared_ptr<DisPropPortal>> lstDisPropPortals;

    void InitComp(float prmWsr) { wcr = prmWsr; }

    // The placement cursor.
    glm::vec3 initCPos(float prmX, float prmZ);
    glm::vec3 addCPosX(float prmX);
    glm::vec3 setCPosZ(float prmZ);
    float getCPosX() const { return cPos.x; }
    float getCPosZ() const { return cPos.z; }

    // A straight line of ground tiles from prmA1 to prmA2 (inclusive) at the fixed index prmB,
    // along x when prmDir is exactly "x", otherwise along z. The stain advances before each
    // tile, cycling 1, 2, 3.
    void FillGroundLine(int prmStaidId, int prmA1, int prmA2, int prmB, const std::string& prmDir,
                        bool prmIsLog);
    void AddGround(int prmStainId, int prmSectorX, int prmSectorZ, int prmRotY);
    void AddForest(const glm::vec3& prmPos, int prmIterId);
    void AddWall(int prmWallTypeId, int prmWallTextKind, const glm::vec3& prmPos, int prmWidth,
                 float prmRotY, float prmScaleValue, bool prmIsColliderEnable);
    void AddRoad(int prmRoadTypeId, const glm::vec3& prmPos, float prmRotY, float prmScaleValue,
                 const glm::vec2& prmPad);
    void AddRoadSign(int prmRoadSignTypeId, int prmRoadSignKindId, int prmRoadSignHeadType,
                     const glm::vec3& prmPos, float prmRotY, float prmRotZHead, float prmScaleValue,
                     float prmPosY);
    std::shared_ptr<DisPropBillBoard> AddBillBoard(int prmBillBoardKindId, int prmBillBoardTypeId,
                                                   const glm::vec3& prmPos, float prmRotY,
                                                   float prmScaleValue, bool prmIsShowArrow,
                                                   const glm::vec3& prmPosArrow,
                                                   const glm::quat& quaRotArrow);
    void AddRoadLight(int prmRoadLightTypeId, const glm::vec3& prmPos, float prmRotY,
                      float prmScaleValue);
    void AddEnv(int prmEnvTypeId, int prmEnvDetailId, const glm::vec3& prmPos,
                const glm::vec3& prmScale, const glm::quat& prmRot);
    std::shared_ptr<DisPropMatchEnergy> AddMatchEnergy(
        int prmMatchType, const glm::vec3& prmPos, const glm::vec3& prmPosPlayerStart,
        float prmPlayerRotY, std::shared_ptr<DisPropRoadSign> prmDisPropRoadSign1,
        std::shared_ptr<DisPropRoadSign> prmDisPropRoadSign2,
        std::shared_ptr<DisPropUnit> prmDisPropUnit,
        std::shared_ptr<DisPropMapIndicator> prmDisPropMapIndicator, int prmInvMatch,
        const Price& prmPrice, int prmReqHealthMax);
    void AddMatchUnitItem(DisPropMatchEnergy& prmDisPropMatchEnergy, int prmUnitKindDetail,
                          int prmCount);
    std::shared_ptr<DisPropGiftEvent> AddGiftEvent(const glm::vec3& prmPos,
                                                   std::shared_ptr<DisPropUnit> prmDisPropBuilding,
                                                   int prmInvEvent, bool prmIsEnable,
                                                   bool prmIsInfinity);
    // prmLabelCode: the sentence code the label was read from (empty for a fixed label).
    std::shared_ptr<DisPropRegion> AddRegion(const glm::vec3& prmPos, const std::string& prmLabel,
                                             const std::string& prmLabelCode = {});
    std::shared_ptr<DisPropRevivePoint> AddRevivePoint(const glm::vec3& prmPos, float prmRadius,
                                                       float prmRotY);
    std::shared_ptr<DisPropPatrol> AddPatrol(int prmPatrolTypeId, int prmUnitKindDetailId,
                                             const glm::vec3& prmPosCenter, float prmRadius,
                                             const Price& prmPrice);
    // -1 takes the next automatic id; any other id is used as given (restored portals).
    std::shared_ptr<DisPropPortal> AddPortal(int prmPortalId);

    // The first tile listed for the sector, or none.
    const DisPropGround* GetDisPropGround(int prmSectorX, int prmSectorZ) const;
};

}  // namespace ih
