#pragma once
// A mission line: a fortified place around a centre unit, with its garrison points. The
// district content declares it; the race's decision pass (PrsCore_Races) gives it its run-time
// state. The line creates and links its centre unit, pauses when the centre is destroyed (and
// pays its reward), restarts a new cycle, and keeps its advisor marker and its minimap info.

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/tracked.h"
#include "game/districts/DisPropBillBoard.h"
#include "game/districts/DisPropMapIndicator.h"
#include "game/districts/DisPropMissionPoint.h"
#include "game/rules/Price.h"

namespace ih {

class MbvAdvisor;
class MbvUnit;
class Mbv_Ui_MiniMapItem;

struct DisPropMissionLine : std::enable_shared_from_this<DisPropMissionLine> {
    int MissionLineId = 0;
    int MissionLineTypeId = 0;
    glm::vec3 vecPos{0.0f};
    int ccvRadius = 0;
    int ccvUnitKindDetail = 0;
    bool isDecide = false;
    bool isAutoAttack = false;
    bool isShowRange = false;
    bool isShowDesc = false;
    bool isContinuous = false;
    Price thePrice;
    std::shared_ptr<DisPropBillBoard> theDisPropBillBoard;        // may be none
    std::shared_ptr<DisPropMapIndicator> theDisPropMapIndicator;  // may be none
    eng::Weak<MbvAdvisor> scrAdvisor;
    std::vector<std::shared_ptr<DisPropMissionPoint>> lstDisPropMissionPoints;
    eng::Weak<MbvUnit> scrUnit;
    // The line's items on the small and the big map: the maps' own, set when they draw the line
    // and told of its changes through the area's observers (OnMissionInfoChanged, ...).
    eng::Weak<Mbv_Ui_MiniMapItem> scr_Ui_MiniMapItem_Small;
    eng::Weak<Mbv_Ui_MiniMapItem> scr_Ui_MiniMapItem_Big;
    int ccvGenTot = 0;
    int ccvGenCur = 0;
    int ccvInvPause = 0;
    int ccvCountUnit = 0;
    int64_t tmcMisPaused = 0;
    bool isPaused = false;
    bool isAllStartUnitsOk = false;
    bool IsPlayerInRange = false;
    glm::vec3 vecPadCenterUnit{0.0f};
    int ccvCenterUnitSearchRadius = 10;
    // The info text both minimap items of the line show ("" when hidden), and whether the line
    // has been taken off both minimaps; kept here too, so that it can be read without a map.
    std::string strMiniMapInfo;
    bool isHiddenOnMiniMaps = false;

    DisPropMissionLine(int prmMissionLineId, int prmMissionLineTypeId, const glm::vec3& prmPos,
                       int prmRadius, int prmUnitKindDetail, bool prmIsDecide, bool prmIsAutoAttack,
                       bool prmIsShowRange, bool prmIsShowDesc, bool prmIsContinuous, int prmGenTot,
                       int prmInvPause, const Price& prmPrice,
                       std::shared_ptr<DisPropBillBoard> prmDisPropBillBoard)
        : MissionLineId(prmMissionLineId),
          MissionLineTypeId(prmMissionLineTypeId),
          vecPos(prmPos),
          ccvRadius(prmRadius),
          ccvUnitKindDetail(prmUnitKindDetail),
          isDecide(prmIsDecide),
          isAutoAttack(prmIsAutoAttack),
          isShowRange(prmIsShowRange),
          isShowDesc(prmIsShowDesc),
          isContinuous(prmIsContinuous),
          thePrice(prmPrice),
          theDisPropBillBoard(std::move(prmDisPropBillBoard)),
          ccvGenTot(prmGenTot),
          ccvInvPause(prmInvPause) {}

    // The centre unit: the model for the default enemy race at vecPos + vecPadCenterUnit,
    // heading 270 degrees, savable, not counted; linked to this line.
    void Gen_Unit();
    // The centre unit was destroyed: the line pauses and pays its reward; a line that does not
    // come back leaves both minimaps.
    void Destroy_Unit();
    void PauseMission();
    // A new cycle: nothing created yet, not paused, no info text.
    void RestartMission();
    // At a fresh start: makes sure a centre unit stands within the line's radius; how many do.
    int CheckGenUnit();
    // After the area's units exist: links the centre unit found within the radius, or pauses.
    void ChekFirstStatus();
    void Gen_Advisor();
    void Destroy_Advisor();

    // The minimap items of the line: the info text on both, or none; the line off both maps.
    void ShowInfo(const std::string& prmText);
    void HideInfo();
    void HideOnMiniMaps();
};

}  // namespace ih
