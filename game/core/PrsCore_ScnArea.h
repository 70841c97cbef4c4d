#pragma once
// Which district is being played and in what state the fight is: opening, saving, the result,
// restarting.

#include <cstdint>
#include <memory>

#include "game/core/ServiceBase.h"

namespace ih {

class District;

class PrsCore_ScnArea : public ServiceBase {
  public:
    PrsCore_ScnArea() : ServiceBase("PrsCore_ScnArea") {}

    void ResetComp(int ccvSceneType) override;
    void timerCheck_OneSec() override;

    void OpenArea_By_FieldMapItem(std::shared_ptr<District> prmDistrict, int prmAreaEnterType,
                                  int prmFightType, bool prmIsLoadFromPlayerPrefs, int prmRaceId_My,
                                  int prmRaceId_Enemy);
    void RestartGame();
    void SaveArea_For_NotFinished();
    void SaveArea_For_Finished();
    void Check_AutoSave();
    int64_t GetLastSecond() const;
    void Set_Pref_AreaStart();
    void Set_Pref_DestroyUnit(int prmUnitKindDetail);

    std::shared_ptr<District> theDistrict;
    bool ccvIsRestartingGame = false;
    bool ccvIsLoadFromPlayerPrefs = false;
    int ccvAreaEnterType = 21;  // AreaEnterType::FIGHT
    int ccvFightType = 0;
    int ccvFightResult = 0;
    int64_t tmcSave = 0;
    int64_t tmcFinishFight = 0;
    bool isAutoSaveEnable = true;
    bool isFightFinishhed = false;
    int ccvRaceId_My = 2;
    int ccvRaceId_Enemy = 1;
    // Saves written in this process (read by the headless summary and tests).
    int ccvSaveCount = 0;
};

}  // namespace ih
