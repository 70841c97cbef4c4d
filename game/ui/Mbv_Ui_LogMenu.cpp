/*
 * Lists the developer commands and carries out the chosen one. InitComp gives each entry a code
 * string and Act_MenuItem compares the code it receives with the same strings, so the two lists
 * have to change together. Some commands open a panel of the area interface, while others act
 * directly on the area, the player's vehicle or the stored preferences.
 */
#include "game/ui/Mbv_Ui_LogMenu.h"

#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/races/PrsCore_Races.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_Log_MyCar.h"
#include "game/ui/Mbv_Ui_Log_Vehicle.h"
#include "game/ui/Mbv_Ui_SceneInfo.h"
#include "game/ui/Mbv_Ui_TestAds.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {
constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 0.8f};
// What "Lost Game" leaves the player's vehicle: the next hit destroys it.
constexpr int kLostGameHealth = 5;
}  // namespace

void Mbv_Ui_LogMenu::InitComp() {
    // The base class sets itself up before anything is placed on the inherited pnlCoverMain.
    Mbv_Ui_MenuBase::InitComp();
    AddHeader(25, "Log Menu", false);
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    ui->Gen_Text(pnlCoverMain.get(), "txtVersion", {-15, -60}, {200, 35}, kText, kTopCentre,
                 kTopCentre, kTopCentre, ui->fntTahomaBold, 14, eng::TextAlign::MiddleCenter,
                 AppCore::ccvVersion);
    // Entries are 50 units apart, from -100 down to -500. Another one would go at -550 and needs
    // its own branch in Act_MenuItem.
    AddMenuItem(-100, "menucallCode_SceneInfo", "Scene Info");
    AddMenuItem(-150, "menucallCode_LogMyCar", "Log My Car");
    AddMenuItem(-200, "menucallCode_LogVehicle", "Log Vehicle");
    AddMenuItem(-250, "menucallCode_SaveGame", "Save Game");
    AddMenuItem(-300, "menucallCode_RestartGame", "Restart Game");
    AddMenuItem(-350, "menucallCode_WinGame", "Win Game");
    AddMenuItem(-400, "menucallCode_LostGame", "Lost Game");
    AddMenuItem(-450, "menucallCode_DeletePrefs", "Delete Prefs");
    AddMenuItem(-500, "menucallCode_ShowAdsMenu", "Ads Menu");
}

// A code without a branch does nothing. Panels open only if both the root interface and the panel
// exist; the save, restart, win and erase commands need thePC_ScnArea to be set.
void Mbv_Ui_LogMenu::Act_MenuItem(const std::string& prmMenuItemCode) {
    MbvUi_ScnArea* root = Root();
    PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    if (prmMenuItemCode == "menucallCode_SceneInfo") {
        AppCore::thePC_Analytic->SendRequestLog("TestLogCode1", "TestLogValue1");
        if (root && root->scr_Ui_SceneInfo) root->scr_Ui_SceneInfo->ShowComp();
    } else if (prmMenuItemCode == "menucallCode_LogMyCar") {
        if (root && root->scr_Ui_Log_MyCar) root->scr_Ui_Log_MyCar->ShowComp();
    } else if (prmMenuItemCode == "menucallCode_LogVehicle") {
        if (root && root->scr_Ui_Log_Vehicle) root->scr_Ui_Log_Vehicle->ShowComp();
    } else if (prmMenuItemCode == "menucallCode_SaveGame") {
        area->SaveArea_For_NotFinished();
    } else if (prmMenuItemCode == "menucallCode_RestartGame") {
        // Cleared before RestartGame, so the restart already runs with autosave off.
        area->isAutoSaveEnable = false;
        area->RestartGame();
    } else if (prmMenuItemCode == "menucallCode_WinGame") {
        // FinishFight receives the enemy's race; if its id is not in dictRaces, the command has no
        // effect.
        auto it = AppCore::thePC_Races->dictRaces.find(area->ccvRaceId_Enemy);
        if (it != AppCore::thePC_Races->dictRaces.end()) area->FinishFight(it->second.get());
    } else if (prmMenuItemCode == "menucallCode_LostGame") {
        // Only the health value changes here, and the game itself goes on.
        if (AppCore::theUser)
            if (MbvVehicle* v = AppCore::theUser->scrVehicle.get()) v->ccvHealth = kLostGameHealth;
    } else if (prmMenuItemCode == "menucallCode_DeletePrefs") {
        // As with the restart, autosave is off before the preferences are erased.
        area->isAutoSaveEnable = false;
        AppCore::thePC_PlayerPrefs->DeleteAll();
    } else if (prmMenuItemCode == "menucallCode_ShowAdsMenu") {
        if (root && root->scr_Ui_TestAds) root->scr_Ui_TestAds->ShowComp();
    }
}

}  // namespace ih
