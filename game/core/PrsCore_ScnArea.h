#pragma once
// Which district is being played and in what state the fight is: opening, saving, the result,
// restarting.

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "engine/scene/game_object.h"
#include "game/core/ServiceBase.h"

namespace ih {

class District;
class MbvUnit;
class Race;

class PrsCore_ScnArea : public ServiceBase {
  public:
    PrsCore_ScnArea() : ServiceBase("PrsCore_ScnArea") {}

    // Installs the player record's health hook.
    void InitComp() override;
    void ResetComp(int ccvSceneType) override;
    void timerCheck_OneSec() override;

    void OpenArea_By_FieldMapItem(std::shared_ptr<District> prmDistrict, int prmAreaEnterType,
                                  int prmFightType, bool prmIsLoadFromPlayerPrefs, int prmRaceId_My,
                                  int prmRaceId_Enemy);
    void RestartGame();
    // Back to fighting in the same area: the player's vehicle, with that health, at the current
    // revive point (at the district's start where there is none), counted again.
    void RevivePlayer(int prmHealth);
    void SaveArea_For_NotFinished();
    void SaveArea_For_Finished();
    // Saves the district in play now, when there is one to save: an area running, its fight
    // undecided (a win has written its finished save, a loss saves nothing) and saving not
    // switched off by the developer menu. The one call for saving on the way out (Quit Game,
    // the window closed, a signal to end) and whenever the platform may end the game unasked.
    // True when it saved.
    bool SaveArea_If_Unfinished();
    void Check_AutoSave();
    // The saved game second; a value that is not a number, negative or beyond ten years of
    // play reads as 0 with a warning.
    int64_t GetLastSecond() const;
    static constexpr int64_t kMaxGameSecond = int64_t(10) * 365 * 24 * 3600;
    void Set_Pref_AreaStart();
    void Set_Pref_DestroyUnit(int prmUnitKindDetail);
    // After every destroyed unit: the first race (by id) without a countable unit has lost.
    void Check_FightResult_Conditions();
    void FinishFight(Race* prmRaceLost);
    // A win writes the finished save; a loss saves nothing.
    void SetPlayerPref_By_FightResult(int prmFightResult);

    // The player drives that unit: the player record takes it (and binds its guns to the fire
    // slots), then the area is told (AreaObserver::OnPlayerFocused: the camera follows it, the
    // maps and the console show it).
    void FocusToVehicle(eng::GameObject* goUnit);
    // The player has no vehicle: the player record, then the area is told (the free camera).
    void FocusToFree();
    // The unit at the world position, turned prmRotY degrees about the vertical (no tilt).
    static void SetUnitPos(MbvUnit* scrUnit, const glm::vec3& prmPos, float prmRotY);
    // Developer mode only: the district's test record may move the player's new vehicle.
    void CheckTempSetMyInitialPos(MbvUnit* scrUnit);
    // The player's strength; the vehicle's maximum health follows it.
    void RefreshPlayerStrenght(int prmStrength);
    // The vehicle's health, cut down to its maximum; nothing without a vehicle.
    void RefreshPlayerHealth(int prmHealth);

    // A district to open fresh at the next main-scene start, whatever the store says (the
    // command line's --district): the GameStart's, set by AppCore::Reset. Used once, then
    // cleared.
    static inline std::optional<int> ccvOpenDistrictId_Once;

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
    // Area scenes started in this process.
    int ccvAreasOpened = 0;

  private:
    // Where the district puts the player's vehicle at its start; false when it names none.
    bool StartOfPlayer(glm::vec3& prmPos, float& prmRotY) const;
};

}  // namespace ih
