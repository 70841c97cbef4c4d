// The races' decisions over their mission lines.

#include <string>

#include "engine/platform/random.h"
#include "engine/scene/euler.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/districts/DisPropMissionLine.h"
#include "game/districts/DisPropRace.h"
#include "game/events/MbvAdvisor.h"
#include "game/events/PrsCore_Advisor.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

// Null without a player record or when its vehicle reference is empty; callers must test it.
MbvVehicle* playerVehicle() {
    return AppCore::theUser ? AppCore::theUser->scrVehicle.get() : nullptr;
}

// The call goes out around the line's centre unit, so a line that has lost its centre, or has
// isAutoAttack off, calls nobody. The player must not be null.
void callNeighbours(DisPropMissionLine& line, MbvVehicle* player) {
    MbvUnit* centre = line.scrUnit.get();
    if (centre && line.isAutoAttack)
        AppCore::thePC_Units->Check_Vehicle_Target_CallNeighbors(player, centre, line.ccvRadius);
}

std::string replaceFirst(std::string s, const std::string& what, const std::string& with) {
    const size_t at = s.find(what);
    if (at != std::string::npos) s.replace(at, what.size(), with);
    return s;
}

}  // namespace

int PrsCore_Races::Count_MissionPoint_Units(const Race& prmRace, const DisPropMissionLine& prmML,
                                            const DisPropMissionPoint& prmMP) {
    PrsCore_Units* units = AppCore::thePC_Units;
    if (!units) return 0;
    // The line's vecPos is a world position and the point's is an offset from it, so the two are
    // added below. A point radius of 4 counts units within 7 of that sum, while -1 searches the
    // whole line around its centre.
    if (prmMP.ccvRadius == -1)
        return units->Get_UnitCount_NearToPos(prmML.vecPos, prmML.ccvRadius, prmRace.RaceId,
                                              UnitKind::NONE, prmMP.ccvUnitKindDetail);
    return units->Get_UnitCount_NearToPos(prmML.vecPos + prmMP.vecPos, prmMP.ccvRadius + 3,
                                          prmRace.RaceId, UnitKind::NONE, prmMP.ccvUnitKindDetail);
}

void PrsCore_Races::Decide_Area_Check_MissionPoints(Race& prmRace, DisPropRace& prmDisPropRace) {
    PrsCore_Units* units = AppCore::thePC_Units;
    if (!units) return;
    MbvVehicle* player = playerVehicle();
    const glm::quat rot =
        eng::quatFromEuler({0.0f, static_cast<float>(prmRace.ccvDefCreRot), 0.0f});
    // Shared by all lines of the pass: after one garrison unit, later lines still update their
    // range flag, pause, centre unit and advisor but add no garrison. Centre units made by the
    // line's own Gen_Unit() do not set it.
    bool isCreated = false;

    for (const auto& sp : prmDisPropRace.lstDisPropMissionLines) {
        if (!sp) continue;
        DisPropMissionLine& line = *sp;
        const float radius = static_cast<float>(line.ccvRadius);

        // A line with isDecide off gets the range test and the call to its neighbours, and nothing
        // else: no centre unit, garrison or advisor.
        if (!line.isDecide) {
            if (player &&
                Lib_Tools::get_Distance(player->transform().position(), line.vecPos) <= radius) {
                line.IsPlayerInRange = true;
                callNeighbours(line, player);
            }
            continue;
        }

        // The flag is lowered first and raised again below, so it is also false when there is no
        // vehicle to measure from. Without one the line is left as it is until a later pass.
        line.IsPlayerInRange = false;
        if (!player) continue;
        const float d = Lib_Tools::get_Distance(player->transform().position(), line.vecPos);
        const bool isNear = d <= radius;
        if (isNear) {
            line.IsPlayerInRange = true;
            callNeighbours(line, player);
            // The garrison may shrink while the player is near, so the flag is dropped to make the
            // points be counted again once the player has left.
            line.isAllStartUnitsOk = false;
        }

        if (line.isPaused) {
            if (line.isContinuous) {
                const int64_t s = AppCore::getSecondDif(line.tmcMisPaused);
                // With a pause of 60, 45 elapsed seconds show 15 left and exactly 60 show 0; the
                // centre unit returns from second 61 on. A paused line that is not continuous gets
                // no new centre here.
                if (s > line.ccvInvPause) {
                    if (!line.scrUnit) {
                        line.Gen_Unit();
                        line.RestartMission();
                        line.isAllStartUnitsOk = false;
                    }
                } else if (AppCore::thePC_Lang) {
                    line.ShowInfo(
                        replaceFirst(AppCore::thePC_Lang->GetSent("MISSION_HIVE_LEFT_SEC"), "{0}",
                                     std::to_string(line.ccvInvPause - s)));
                }
            }
            continue;
        }

        // The centre unit and the advisor are handled before the limit below, so a line that has
        // used up its garrison total still keeps both.
        if (!line.scrUnit) line.Gen_Unit();
        CheckAdvisor(line);
        // ccvGenCur also includes the starting garrison created at the area start, so those units
        // use up part of ccvGenTot.
        if (line.ccvGenCur >= line.ccvGenTot) continue;

        for (const auto& mp : line.lstDisPropMissionPoints) {
            if (!mp) continue;
            const DisPropMissionPoint& point = *mp;
            if (isNear) {
                // The draw comes first, for every point.
                if (eng::random().range(1, 5) != 1) continue;
                // Counting searches the units, so it is left until the point has won its draw.
                // Near the player a point may grow up to ccvMaxCount: with a maximum of 6, five
                // units allow one more and six do not.
                const int count = Count_MissionPoint_Units(prmRace, line, point);
                if (isCreated || count >= point.ccvMaxCount) continue;
            } else {
                // Away from the player just the starting garrison is restored, and the flag spares
                // the counting once every point is full.
                if (line.isAllStartUnitsOk) continue;
                const int count = Count_MissionPoint_Units(prmRace, line, point);
                if (isCreated || count >= point.ccvStartCount) continue;
            }
            units->Gen_Unit(
                point.ccvUnitKindDetail, prmRace.RaceId, true,
                Lib_Tools::ScatterPos(line.vecPos + point.vecPos, point.ccvScatterValue), rot, 0, 0,
                0, true, false);
            // The total goes up and the line is counted again after the creation, so the flag
            // reflects the garrison as it now stands. The break then ends this line's turn.
            line.ccvGenCur += 1;
            Decide_Area_Check_MissionLine(prmRace, line);
            isCreated = true;
            break;
        }
    }
}

// The flag starts true and the first point below its starting count lowers it, so a line without
// points counts as complete.
void PrsCore_Races::Decide_Area_Check_MissionLine(Race& prmRace, DisPropMissionLine& prmML) {
    prmML.isAllStartUnitsOk = true;
    for (const auto& mp : prmML.lstDisPropMissionPoints) {
        if (!mp) continue;
        if (Count_MissionPoint_Units(prmRace, prmML, *mp) < mp->ccvStartCount) {
            prmML.isAllStartUnitsOk = false;
            return;
        }
    }
}

// Uses IsPlayerInRange, so the decision pass must have set that flag for this line before calling.
// The distance is taken from the billboard, not from the line's centre.
void PrsCore_Races::CheckAdvisor(DisPropMissionLine& prmML) {
    // Without a vehicle an existing arrow stays where it is.
    MbvVehicle* player = playerVehicle();
    if (!prmML.theDisPropBillBoard || !player) return;
    const float d =
        Lib_Tools::get_Distance(prmML.theDisPropBillBoard->vecPos, player->transform().position());
    if (!prmML.scrAdvisor && d < kAdvisorDistance) prmML.Gen_Advisor();
    if (MbvAdvisor* advisor = prmML.scrAdvisor.get()) {
        // Creation needs a distance below 18 and removal starts at 18 itself, so the two tests
        // leave no gap between them.
        if (d >= kAdvisorDistance || prmML.IsPlayerInRange) {
            // The service receives the marker before the line's own Destroy_Advisor() runs, while
            // the pointer taken from the line is still good.
            if (AppCore::thePC_Advisor) AppCore::thePC_Advisor->Destroy_Advisor(advisor);
            prmML.Destroy_Advisor();
        }
    }
}

}  // namespace ih
