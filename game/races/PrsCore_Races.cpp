/*
 * Owns the two races, resets them for a new scene and decides whose turn it is to act.
 * Ai_Main_Races() checks each race's own clock and, in an area, sends a due race through
 * Decide_Area_Check_RaceMain(), which picks the district record and starts the mission pass.
 * InitComp() must come first, since the reset and the AI pass walk the map it fills.
 */
#include "game/races/PrsCore_Races.h"

#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"

namespace ih {

PrsCore_Races::PrsCore_Races() : ServiceBase("PrsCore_Races") {}
PrsCore_Races::~PrsCore_Races() = default;

void PrsCore_Races::InitComp() {
    addRace(1);
    addRace(2);
    // The races must already be in the map, or the lookup would give null.
    if (AppCore::theUser) AppCore::theUser->myRace = get_Race_By_RaceId(AppCore::theUser->RaceId);
    // The hook looks the player and race up at each call, so it follows later changes. It gives
    // null while there is no player, race or current amount.
    User::theHooks.playerAreaPrice = []() -> Price* {
        const User* u = AppCore::theUser;
        return u && u->myRace ? u->myRace->theSouCur_Area.get() : nullptr;
    };
}

void PrsCore_Races::addRace(int prmRaceId) {
    dictRaces[prmRaceId] = std::make_unique<Race>(prmRaceId);
}

Race* PrsCore_Races::get_Race_By_RaceId(int prmRaceId) const {
    const auto it = dictRaces.find(prmRaceId);
    return it == dictRaces.end() ? nullptr : it->second.get();
}

void PrsCore_Races::ResetComp(int) {
    for (auto& [id, race] : dictRaces) {
        // The counters and regiments are cleared before the race's own reset, because in an area
        // that reset creates units.
        race->tmcHarvest = 0;
        race->tmcDecide = 0;
        race->ccvCountableCount = 0;
        race->ccvTotStrAtt = 0;
        race->ccvTotStrDef = 0;
        race->ccvVehicleCount = 0;
        race->ccvCenterCount = 0;
        race->dictRegiments.clear();
        race->ResetComp(glm::vec3(0.0f));
    }
}

void PrsCore_Races::Ai_Main_Races() {
    bool heldBack = false;
    for (auto& [id, race] : dictRaces) {
        if (race->tmcDecide != 0 && AppCore::getSecondDif(race->tmcDecide) < Lib_Tools::inv_Decide)
            continue;
        if (AppCore::ccvSceneType == SceneType::AREA) {
            // A clock of 0 marks a race's first turn after a reset: it just starts its clock, and
            // a due race after it in the map waits too. With both clocks at 0 neither race
            // decides; each gets its first decision once inv_Decide seconds have passed.
            if (race->tmcDecide == 0 || heldBack) {
                heldBack = true;
            } else {
                Decide_Area_Check_RaceMain(*race);
                heldBack = false;
            }
        }
        // The clock is also restarted outside an area, where no decision is taken.
        race->tmcDecide = AppCore::getSecond();
    }
}

void PrsCore_Races::Decide_Area_Check_RaceMain(Race& prmRace) {
    ++ccvDecideCount;
    District* district =
        AppCore::thePC_ScnArea ? AppCore::thePC_ScnArea->theDistrict.get() : nullptr;
    if (!district) return;
    const bool isMine = AppCore::theUser && AppCore::theUser->RaceId == prmRace.RaceId;
    Decide_Area_Check_MissionPoints(prmRace,
                                    isMine ? district->myDisPropRace : district->enDisPropRace);
}

}  // namespace ih
