/*
 * Holds back the races' decision pass until the game second has left zero, then lets it run once
 * per configured interval.
 */
#include "game/races/PrsCore_Ai.h"

#include "game/core/AppCore.h"
#include "game/races/PrsCore_Races.h"
#include "game/rules/Lib_Tools.h"

namespace ih {

void PrsCore_Ai::ResetComp(int) {
    tmcCheckVehiclesMain = 0;
    tmcCheckRaceMain = 0;
    ccvIsEnable = false;
}

void PrsCore_Ai::timerCheck_Ai() {
    if (!ccvIsEnable) {
        if (AppCore::ccvSecond <= 0) return;
        ccvIsEnable = true;
    }
    // Zero means no pass has run since the reset, so the first one need not wait.
    if (tmcCheckRaceMain != 0 &&
        AppCore::getSecondDif(tmcCheckRaceMain) < Lib_Tools::invAi_CheckRaceMain)
        return;
    tmcCheckRaceMain = AppCore::getSecond();
    AppCore::thePC_Races->Ai_Main_Races();
}

}  // namespace ih
