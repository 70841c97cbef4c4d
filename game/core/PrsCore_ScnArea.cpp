#include "game/core/PrsCore_ScnArea.h"

#include <charconv>
#include <limits>
#include <string>

#include "engine/physics/rigidbody.h"
#include "engine/platform/log.h"
#include "engine/platform/printable_text.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/PrsCore_ScnMain.h"
#include "game/core/User.h"
#include "game/districts/DisPropRace.h"
#include "game/districts/DisPropRevivePoint.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/events/PrsCore_GiftEvents.h"
#include "game/events/PrsCore_MatchEnergy.h"
#include "game/events/PrsCore_Patrol.h"
#include "game/events/PrsCore_Portal.h"
#include "game/events/PrsCore_Revive.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

void setInt(PrefKeyInt key, int value) {
    if (PrefItemInt* item = AppCore::thePC_PlayerPrefs->Get_PreItemInt(key)) item->curValue = value;
}

void setStr(PrefKeyStr key, const std::string& value) {
    if (PrefItemStr* item = AppCore::thePC_PlayerPrefs->Get_PreItemStr(key)) item->curValue = value;
}

// Lifetime counters stop at the largest int instead of wrapping around to a negative count.
void addInt(PrefKeyInt key, int delta) {
    if (PrefItemInt* item = AppCore::thePC_PlayerPrefs->Get_PreItemInt(key))
        if (__builtin_add_overflow(item->curValue, delta, &item->curValue))
            item->curValue =
                delta > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// The player's own vehicle changed (its health or maximum): its card shows it again.
void showPlayerCard(MbvVehicle* prmVehicle) {
    if (prmVehicle)
        AreaEvents::Publish(
            [prmVehicle](AreaObserver& o) { o.OnPlayerVehicleChanged(*prmVehicle); });
}

// What the player owns and carries to the next district, from the player's record: the
// ammunition counts and the strength (the player race's amounts are written with the race).
void writePlayerHoldings() {
    if (const User* user = AppCore::theUser)
        setStr(PlayerPrefKey::LAVPlayerAmmoStatus,
               PrsCore_PlayerPrefs::Convert_PlayerAmmoStatus_To_Prefs(
                   user->thePlayerAmmo.Get_PlayerAmmoStatus()));
    setStr(PlayerPrefKey::LAVPlayerStrength,
           PrsCore_PlayerPrefs::Convert_PlayerStrength_To_Prefs(
               AppCore::theUser ? AppCore::theUser->ccvPlayerStrength : 0));
}

}  // namespace

void PrsCore_ScnArea::InitComp() {
    // The hook finds the service through AppCore when it is called and captures nothing, so it can
    // be set once for all users.
    User::theHooks.refreshPlayerHealth = [](int prmHealth) {
        AppCore::thePC_ScnArea->RefreshPlayerHealth(prmHealth);
    };
}

void PrsCore_ScnArea::ResetComp(int) {
    ccvFightResult = FightResult::NONE;
    // The game second starts over in every area (at 0, or where the save left it): marks of
    // the last area would hold back the auto-save and the result dialog.
    tmcSave = 0;
    tmcFinishFight = 0;
}

// Every field is set before loadScene, so the new scene finds the district, races and load flag in
// place.
void PrsCore_ScnArea::OpenArea_By_FieldMapItem(std::shared_ptr<District> prmDistrict,
                                               int prmAreaEnterType, int prmFightType,
                                               bool prmIsLoadFromPlayerPrefs, int prmRaceId_My,
                                               int prmRaceId_Enemy) {
    theDistrict = std::move(prmDistrict);
    ccvAreaEnterType = prmAreaEnterType;
    ccvFightType = prmFightType;
    ccvIsLoadFromPlayerPrefs = prmIsLoadFromPlayerPrefs;
    ccvRaceId_My = prmRaceId_My;
    ccvRaceId_Enemy = prmRaceId_Enemy;
    // LoadNextScene has already used this flag to work out prmIsLoadFromPlayerPrefs; clearing it
    // here limits a restart to one opening.
    ccvIsRestartingGame = false;
    isFightFinishhed = false;
    ccvFightResult = FightResult::NONE;
    eng::log::info("OpenArea_By_FieldMapItem END ccvDistrictId: " +
                   std::to_string(theDistrict ? theDistrict->ccvDistrictId : 0) +
                   " ccvIsLoadFromPlayerPrefs: " + (prmIsLoadFromPlayerPrefs ? "True" : "False"));
    eng::sceneManager().loadScene("scnArea");
}

void PrsCore_ScnArea::RestartGame() {
    // Must be set before the main scene opens: LoadNextScene reads it and then opens the stored
    // district fresh, even if a running fight was saved.
    ccvIsRestartingGame = true;
    AppCore::thePC_ScnMain->OpenMain();
}

void PrsCore_ScnArea::timerCheck_OneSec() {
    if (isFightFinishhed && AppCore::getSecondDif(tmcFinishFight) > 1) {
        isFightFinishhed = false;
        const int result = ccvFightResult;
        AreaEvents::Publish([result](AreaObserver& o) { o.OnFightResultDue(result); });
    }
}

// Puts the player's vehicle back into the fight. Clearing isFightFinishhed also cancels a result
// dialog that is still waiting in timerCheck_OneSec; this happens even when there is no vehicle to
// revive.
void PrsCore_ScnArea::RevivePlayer(int prmHealth) {
    isFightFinishhed = false;
    ccvFightResult = FightResult::NONE;
    User* user = AppCore::theUser;
    MbvVehicle* v = user ? user->scrVehicle.get() : nullptr;
    if (!v) return;
    glm::vec3 pos(0.0f);
    float rotY = 0.0f;
    // The place is chosen in order: a revive point, the player's start in the district, and last
    // the spot where the vehicle is now, with only its turn about the vertical axis kept.
    if (auto point = AppCore::thePC_Revive->FindRevivePoint()) {
        pos = point->vecPos;
        rotY = point->ccvRotY;
    } else if (!StartOfPlayer(pos, rotY)) {
        pos = v->transform().position();
        rotY = eng::eulerFromQuat(v->transform().rotation()).y;
    }
    v->ccvHealth = prmHealth;
    v->isCountedForFinishGame = true;
    SetUnitPos(v, pos, rotY);
    // Moving the object keeps the body's velocity: a wreck flung by its last hit stands still.
    if (auto* body = v->gameObject().getComponent<eng::Rigidbody>()) {
        body->setVelocity(glm::vec3(0.0f));
        body->setAngularVelocity(glm::vec3(0.0f));
    }
    // Gives back the unit that the race lost with the vehicle. With the count still at 0, the next
    // Check_FightResult_Conditions would end the fight again.
    if (Race* race = AppCore::thePC_Races->get_Race_By_RaceId(user->RaceId))
        race->ccvCountableCount += 1;
    showPlayerCard(v);
    eng::log::info("RevivePlayer ccvHealth: " + std::to_string(prmHealth));
}

bool PrsCore_ScnArea::StartOfPlayer(glm::vec3& prmPos, float& prmRotY) const {
    // A district without revive points (the test districts) revives where the player started.
    if (!theDistrict) return false;
    // The first unit marked as the player's decides. When none is found both outputs stay
    // untouched, and RevivePlayer fills them from the vehicle.
    for (const auto& unit : theDistrict->myDisPropRace.lstDisPropUnits) {
        if (!unit || !unit->isPlayer) continue;
        prmPos = unit->vecPos;
        prmRotY = eng::eulerFromQuat(unit->quaRot).y;
        return true;
    }
    return false;
}

void PrsCore_ScnArea::Check_AutoSave() {
    // A save that found the store locked is tried again each second, whatever came of the
    // fight (a won district's save may be the one waiting).
    AppCore::thePC_PlayerPrefs->RetryDelayedSave();
    if (!isAutoSaveEnable || ccvFightResult != FightResult::NONE) return;
    if (AppCore::getSecondDif(tmcSave) > 5) {
        tmcSave = AppCore::getSecond();
        SaveArea_For_NotFinished();
    }
}

void PrsCore_ScnArea::SaveArea_For_NotFinished() {
    tmcSave = AppCore::getSecond();
    setInt(PlayerPrefKey::DistrictSaved, 1);
    setInt(PlayerPrefKey::DistrictId, theDistrict ? theDistrict->ccvDistrictId : 1);
    setInt(PlayerPrefKey::UnitId, AppCore::theUser ? AppCore::theUser->UnitId : 0);
    setInt(PlayerPrefKey::FightResult, ccvFightResult);
    setInt(PlayerPrefKey::FightType, ccvFightType);
    setInt(PlayerPrefKey::AreaEnterType, ccvAreaEnterType);
    setInt(PlayerPrefKey::LAVRevivePointIndex,
           AppCore::theUser ? AppCore::theUser->ccvDisPropRevivePointIndex : 0);
    setStr(PlayerPrefKey::LAVSecond, std::to_string(AppCore::getSecond()));
    for (const auto& [raceId, race] : AppCore::thePC_Races->dictRaces) {
        const bool mine = AppCore::theUser && AppCore::theUser->RaceId == raceId;
        setStr(mine ? PlayerPrefKey::LAVMyPricePro : PlayerPrefKey::LAVEnPricePro,
               PrsCore_PlayerPrefs::Convert_Price_To_Pref(*race->theSouPro_Area));
        setStr(mine ? PlayerPrefKey::LAVMyPriceCur : PlayerPrefKey::LAVEnPriceCur,
               PrsCore_PlayerPrefs::Convert_Price_To_Pref(*race->theSouCur_Area));
    }
    writePlayerHoldings();
    setStr(PlayerPrefKey::LAVMatchEnergies, PrsCore_PlayerPrefs::Convert_MatchEnergies_To_Pref(
                                                AppCore::thePC_MatchEnergy->Get_MatchRecords()));
    setStr(PlayerPrefKey::LAVGiftEvents, PrsCore_PlayerPrefs::Convert_GiftEvents_To_Pref(
                                             AppCore::thePC_GiftEvents->Get_GiftEventRecords()));
    setStr(PlayerPrefKey::LAVPatrols, PrsCore_PlayerPrefs::Convert_Patrols_To_Pref(
                                          AppCore::thePC_Patrol->Get_PatrolRecords()));
    setStr(PlayerPrefKey::LAVPortals, PrsCore_PlayerPrefs::Convert_Portals_To_Pref(
                                          AppCore::thePC_Portal->Get_PortalRecords()));
    setStr(PlayerPrefKey::LAVUnits,
           PrsCore_PlayerPrefs::Convert_Units_To_Pref(AppCore::thePC_Units->Get_UnitRecords()));
    AppCore::thePC_PlayerPrefs->SaveAll();
    ++ccvSaveCount;
}

bool PrsCore_ScnArea::SaveArea_If_Unfinished() {
    // Between two areas (the main scene opening the next one) nothing is in play.
    if (AppCore::ccvSceneType != SceneType::AREA || !AppCore::crArea || !theDistrict) return false;
    if (!isAutoSaveEnable || ccvFightResult != FightResult::NONE) return false;
    SaveArea_For_NotFinished();
    return true;
}

void PrsCore_ScnArea::SaveArea_For_Finished() {
    tmcSave = AppCore::getSecond();
    // The district that follows the one just won. That is the stored one in normal play; a
    // district opened from the command line or by developer mode is not stored until its
    // first save, and winning it must not skip to whatever followed the stored one.
    const PrefItemInt* idItem =
        AppCore::thePC_PlayerPrefs->Get_PreItemInt(PlayerPrefKey::DistrictId);
    const int wonId = theDistrict ? theDistrict->ccvDistrictId : (idItem ? idItem->curValue : 1);
    const int nextId = AppCore::thePC_Districts->getNextDistrictId(wonId);
    eng::log::info("SaveArea_For_Finished vvNextId: " + std::to_string(nextId));
    setStr(PlayerPrefKey::LAVSecond, "0");
    setInt(PlayerPrefKey::DistrictSaved, 0);
    setInt(PlayerPrefKey::DistrictId, nextId);
    // What the player holds at the win goes on to the next district, not what the last
    // auto-save saw (up to six seconds of shots, purchases and rewards earlier).
    writePlayerHoldings();
    for (const auto& [raceId, race] : AppCore::thePC_Races->dictRaces) {
        if (!AppCore::theUser || AppCore::theUser->RaceId != raceId || !race) continue;
        setStr(PlayerPrefKey::LAVMyPricePro,
               PrsCore_PlayerPrefs::Convert_Price_To_Pref(*race->theSouPro_Area));
        setStr(PlayerPrefKey::LAVMyPriceCur,
               PrsCore_PlayerPrefs::Convert_Price_To_Pref(*race->theSouCur_Area));
    }
    AppCore::thePC_PlayerPrefs->SaveAll();
    ++ccvSaveCount;
}

int64_t PrsCore_ScnArea::GetLastSecond() const {
    const PrefItemStr* item = AppCore::thePC_PlayerPrefs->Get_PreItemStr(PlayerPrefKey::LAVSecond);
    if (!item) return 0;
    const std::string& s = item->curValue;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) {
        // A hand-edited or damaged store: start the clock over rather than refuse to play.
        eng::log::warning("LAVSecond is not a number (\"" + eng::printableExcerpt(s) +
                          "\"); the game second starts at 0");
        return 0;
    }
    // A negative second would stop auto-save for a very long time, and one near the top of the
    // range would overflow the clock: neither comes from play.
    if (value < 0 || value > kMaxGameSecond) {
        eng::log::warning("LAVSecond " + s + " is out of range (0 to " +
                          std::to_string(kMaxGameSecond) + "); the game second starts at 0");
        return 0;
    }
    return value;
}

void PrsCore_ScnArea::Set_Pref_AreaStart() {
    addInt(PlayerPrefKey::STATVCntAreaStart, 1);
}

void PrsCore_ScnArea::Set_Pref_DestroyUnit(int prmUnitKindDetail) {
    addInt(PlayerPrefKey::STATVCntDestroyUnit, 1);
    const int districtId = theDistrict ? theDistrict->ccvDistrictId : 0;
    auto sendDestroyed = [&] {
        AppCore::thePC_Analytic->SendEvent("UnitDestroyed",
                                           {{"DistrictId", std::to_string(districtId)},
                                            {"UnitKindDetail", std::to_string(prmUnitKindDetail)}});
    };
    switch (prmUnitKindDetail) {
        case UnitKindDetail::DRONE_03:
            addInt(PlayerPrefKey::STATVCntDestroyDrone03, 1);
            break;
        case UnitKindDetail::DRONE_04:
            addInt(PlayerPrefKey::STATVCntDestroyDrone04, 1);
            break;
        case UnitKindDetail::HIVE_01:
            addInt(PlayerPrefKey::STATVCntDestroyHive01, 1);
            sendDestroyed();
            break;
        case UnitKindDetail::ENERGY_01:
            addInt(PlayerPrefKey::STATVCntDestroyEnergy01, 1);
            sendDestroyed();
            break;
        default:
            break;
    }
}

void PrsCore_ScnArea::Check_FightResult_Conditions() {
    // A result that is already set blocks the check, so FinishFight runs once per fight until a
    // revive or a new opening resets it to NONE.
    if (ccvFightResult != FightResult::NONE || !AppCore::thePC_Races) return;
    for (const auto& [raceId, race] : AppCore::thePC_Races->dictRaces) {
        // If several races are at 0 in the same check, the first one met in dictRaces is the
        // loser.
        if (race && race->ccvCountableCount <= 0) {
            FinishFight(race.get());
            return;
        }
    }
}

void PrsCore_ScnArea::FinishFight(Race* prmRaceLost) {
    // Defeat is the starting assumption; only the loss of a race hostile to the player's turns it
    // into a win. With player race 2 and losing race 1, the result is WIN if is_Race_Enemy(2, 1)
    // holds. A null race counts as a defeat.
    ccvFightResult = FightResult::LOST;
    // Without a user the race given to OpenArea_By_FieldMapItem stands in.
    const int myRaceId = AppCore::theUser ? AppCore::theUser->RaceId : ccvRaceId_My;
    if (prmRaceLost && Lib_Tools::is_Race_Enemy(myRaceId, prmRaceLost->RaceId))
        ccvFightResult = FightResult::WIN;
    SetPlayerPref_By_FightResult(ccvFightResult);
    tmcFinishFight = AppCore::getSecond();
    isFightFinishhed = true;
    eng::log::info("FinishFight ccvFightResult: " + std::to_string(ccvFightResult));
}

void PrsCore_ScnArea::SetPlayerPref_By_FightResult(int prmFightResult) {
    // A defeat writes nothing, so the store keeps the last save made during the fight.
    if (prmFightResult == FightResult::WIN) SaveArea_For_Finished();
}

void PrsCore_ScnArea::FocusToVehicle(eng::GameObject* goUnit) {
    if (!goUnit) return;
    if (AppCore::theUser) AppCore::theUser->FocusToVehicle(goUnit);
    if (!AppCore::crArea) return;
    AreaEvents::Publish([goUnit](AreaObserver& o) { o.OnPlayerFocused(*goUnit); });
}

void PrsCore_ScnArea::FocusToFree() {
    if (AppCore::theUser) AppCore::theUser->FocusToFree();
    if (AppCore::crArea) AreaEvents::Publish([](AreaObserver& o) { o.OnPlayerFreed(); });
}

void PrsCore_ScnArea::SetUnitPos(MbvUnit* scrUnit, const glm::vec3& prmPos, float prmRotY) {
    if (!scrUnit) return;
    // Only the turn about the vertical axis is given, so a tilted or overturned unit ends up
    // level.
    scrUnit->transform().setPositionAndRotation(prmPos, eng::quatFromEuler({0.0f, prmRotY, 0.0f}));
}

void PrsCore_ScnArea::CheckTempSetMyInitialPos(MbvUnit* scrUnit) {
    // Applies in developer mode only, and the district must have both of its test flags set before
    // the unit is moved.
    if (!scrUnit || !AppCore::isDeveloperMode || !theDistrict) return;
    const auto& t = theDistrict->tbvVal;
    if (t.isBehav && t.isInitPos) SetUnitPos(scrUnit, t.vecMyPos, t.ccvRotY);
}

void PrsCore_ScnArea::RefreshPlayerStrenght(int prmStrength) {
    User* user = AppCore::theUser;
    if (!user) return;
    // Kept on the user even when there is no vehicle, because writePlayerHoldings saves the
    // strength from there.
    user->ccvPlayerStrength = prmStrength;
    if (MbvVehicle* v = user->scrVehicle.get()) {
        // Strength is the vehicle's upper limit of health; the current health is left alone.
        v->ccvHealthMax = prmStrength;
        showPlayerCard(v);
    }
}

// Also reached through the hook set in InitComp, so a change of health made by way of User updates
// the vehicle and its card together.
void PrsCore_ScnArea::RefreshPlayerHealth(int prmHealth) {
    User* user = AppCore::theUser;
    MbvVehicle* v = user ? user->scrVehicle.get() : nullptr;
    if (!v) return;
    // Health is capped at the vehicle's maximum: 120 with a maximum of 100 is stored as 100.
    v->ccvHealth = prmHealth > v->ccvHealthMax ? v->ccvHealthMax : prmHealth;
    showPlayerCard(v);
}

}  // namespace ih
