/*
 * Runs one mission spot that puts an enemy unit of a set kind near a position and pays the player
 * when it is lost. The unit is either generated or found already standing there, and both ways
 * link spot and unit to each other. A loss pauses the mission at the current game second, until
 * RestartMission clears that.
 */
#include "game/districts/DisPropMissionLine.h"

#include "engine/scene/euler.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/User.h"
#include "game/events/MbvAdvisor.h"
#include "game/events/PrsCore_Advisor.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvUnit.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

void DisPropMissionLine::Gen_Unit() {
    PrsCore_Units* units = AppCore::thePC_Units;
    if (!units) return;
    MbvUnit* u = units->Gen_Unit(ccvUnitKindDetail, Lib_Tools::get_Default_Enemy_RaceId(), false,
                                 vecPos + vecPadCenterUnit,
                                 eng::quatFromEuler({0.0f, 270.0f, 0.0f}), 0, 0, 0, true, false);
    scrUnit = u;
    // lock() yields null when no shared_ptr owns this object, where shared_from_this() would
    // throw.
    if (u) u->theDisPropMissionLine = weak_from_this().lock();
}

// Only forgets the unit and settles the outcome; a continuous mission keeps its map marker.
void DisPropMissionLine::Destroy_Unit() {
    scrUnit.reset();
    PauseMission();
    if (AppCore::theUser) AppCore::theUser->EarnPrice(thePrice);
    if (!isContinuous) HideOnMiniMaps();
}

void DisPropMissionLine::PauseMission() {
    tmcMisPaused = AppCore::getSecond();
    isPaused = true;
}

// Clears the counters and the text but generates no unit itself; that is left to CheckGenUnit or
// Gen_Unit.
void DisPropMissionLine::RestartMission() {
    ccvGenCur = 0;
    tmcMisPaused = 0;
    isPaused = false;
    HideInfo();
}

int DisPropMissionLine::CheckGenUnit() {
    PrsCore_Units* units = AppCore::thePC_Units;
    if (!units) return 0;
    ccvCountUnit =
        units->Get_UnitCount_NearToPos(vecPos, ccvRadius, Lib_Tools::get_Default_Enemy_RaceId(),
                                       UnitKind::NONE, ccvUnitKindDetail);
    // An empty radius gets one new unit, and the count becomes 1 without a second search. So 0 is
    // returned only when there is no unit service.
    if (ccvCountUnit == 0) {
        Gen_Unit();
        ccvCountUnit = 1;
    }
    return ccvCountUnit;
}

void DisPropMissionLine::ChekFirstStatus() {
    PrsCore_Units* units = AppCore::thePC_Units;
    MbvUnit* u =
        units ? units->Get_Unit_NearToPos(vecPos, ccvRadius, Lib_Tools::get_Default_Enemy_RaceId(),
                                          UnitKind::NONE, ccvUnitKindDetail)
              : nullptr;
    scrUnit = u;
    if (!u) {
        // No matching unit in the radius means the mission begins paused.
        PauseMission();
        return;
    }
    u->theDisPropMissionLine = weak_from_this().lock();
}

void DisPropMissionLine::Gen_Advisor() {
    if (AppCore::thePC_Advisor)
        scrAdvisor = AppCore::thePC_Advisor->Gen_Advisor(AdvisorType::HIVE_01, vecPos);
}

void DisPropMissionLine::Destroy_Advisor() {
    scrAdvisor.reset();
}

void DisPropMissionLine::ShowInfo(const std::string& prmText) {
    // Stored before publishing, since observers are handed this object and not the text.
    strMiniMapInfo = prmText;
    AreaEvents::Publish([this](AreaObserver& o) { o.OnMissionInfoChanged(*this); });
}

void DisPropMissionLine::HideInfo() {
    strMiniMapInfo.clear();
    AreaEvents::Publish([this](AreaObserver& o) { o.OnMissionInfoChanged(*this); });
}

void DisPropMissionLine::HideOnMiniMaps() {
    isHiddenOnMiniMaps = true;
    AreaEvents::Publish([this](AreaObserver& o) { o.OnMissionLineHidden(*this); });
}

}  // namespace ih
