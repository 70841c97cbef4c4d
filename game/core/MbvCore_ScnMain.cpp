#include "game/core/MbvCore_ScnMain.h"

#include "engine/platform/log.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/GameEnums.h"

namespace ih {

bool MbvCore_ScnMain::CheckCore() {
    AppCore::InitComp();
    AppCore::crMain = this;
    AppCore::ccvSceneType = SceneType::MAIN;
    AppCore::isMainSceneLoaded = true;
    AppCore::ccvSecond = 0;
    AppCore::Trace("ResetComp", "PrsCore_Districts");
    AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
    LoadNextScene();
    return true;
}

void MbvCore_ScnMain::LoadNextScene() {
    auto* prefs = AppCore::thePC_PlayerPrefs;
    const PrefItemInt* idItem = prefs->Get_PreItemInt(PlayerPrefKey::DistrictId);
    int districtId = idItem ? idItem->curValue : 1;
    bool isLoad = prefs->IsDistrictSaved() && !AppCore::thePC_ScnArea->ccvIsRestartingGame;
    if (AppCore::isDeveloperMode) {
        districtId = 932;
        isLoad = false;
    }
    // A district named on the command line opens fresh, once.
    if (auto& once = PrsCore_ScnArea::ccvOpenDistrictId_Once; once) {
        districtId = *once;
        isLoad = false;
        once.reset();
    }
    std::shared_ptr<District> district = AppCore::thePC_Districts->Get_District(districtId);
    if (!district) {
        // A save naming a district or field type that does not exist can never be played:
        // rather than a black screen for good, it is kept aside as a damaged save is and
        // district 1 opens fresh.
        const int fieldTypeId = AppCore::thePC_Districts->ccvFieldTypeId;
        eng::log::warning(fieldTypeId != 1
                              ? "the save names field type " + std::to_string(fieldTypeId) +
                                    ", which does not exist; district 1 opens fresh"
                              : "the save names district " + std::to_string(districtId) +
                                    ", which does not exist; district 1 opens fresh");
        prefs->KeepAside_And_Reset();
        AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
        districtId = 1;
        isLoad = false;
        district = AppCore::thePC_Districts->Get_District(districtId);
        if (!district) return;
    }
    AppCore::thePC_ScnArea->OpenArea_By_FieldMapItem(district, AreaEnterType::FIGHT,
                                                     FightType::ATTACK, isLoad, 2, 1);
}

}  // namespace ih
