/*
 * Prepares one race for an area: its amounts, its units and, for the player's race, the vehicle,
 * ammunition and strength. ResetComp picks one of two sources, the save or the district's own
 * record, and the player's vehicle can still come from the district when the save yields none.
 * ccvIsFocusedToVehicle links the steps: it is set once the player's vehicle exists and decides
 * whether a replacement or the free focus is needed. The preference, unit, area and patrol
 * services must be in place before an area reset.
 */
#include "game/races/Race.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/euler.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/events/PrsCore_Patrol.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

std::string prefStr(PrefKeyStr key) {
    // A missing item reads as empty text, the same as an item with nothing saved.
    const PrefItemStr* item = AppCore::thePC_PlayerPrefs->Get_PreItemStr(key);
    return item ? item->curValue : std::string();
}

int prefInt(PrefKeyInt key) {
    const PrefItemInt* item = AppCore::thePC_PlayerPrefs->Get_PreItemInt(key);
    return item ? item->curValue : 0;
}

// The player's ammunition counts: the saved ones, or prmFallback when none are saved (or the
// saved text cannot be read).
void initConsoleCounts(const PlayerAmmoStatus& prmFallback) {
    User* user = AppCore::theUser;
    if (!user) return;
    PrsCore_PlayerPrefs* prefs = AppCore::thePC_PlayerPrefs;
    user->thePlayerAmmo.InitCounts(prefs->IsPlayerInfoSaved()
                                       ? PrsCore_PlayerPrefs::Convert_Prefs_To_PlayerAmmoStatus(
                                             prefStr(PlayerPrefKey::LAVPlayerAmmoStatus),
                                             prmFallback)
                                       : prmFallback);
}

}  // namespace

Race::Race(int prmRaceId) : RaceId(prmRaceId) {
    // The 90 degrees become the heading of the units created at this race's mission points in
    // ResetComp_For_DisPropRace.
    if (prmRaceId == 2) {
        ccvXMulp = 1;
        ccvDefCreRot = 90;
    }
    FillColors();
}

void Race::FillColors() {
    if (RaceId == 1) {
        dictColors[ColorRaceCode::RACE_LABEL_1] = {1.0f, 0.6f, 0.6f, 1.0f};
        dictColors[ColorRaceCode::REALM_GRID] = {1.0f, 0.2f, 0.0f, 1.0f};
    } else if (RaceId == 2) {
        dictColors[ColorRaceCode::RACE_LABEL_1] = {0.6f, 0.8f, 1.0f, 1.0f};
        dictColors[ColorRaceCode::REALM_GRID] = {0.0f, 0.2f, 1.0f, 1.0f};
    }
}

glm::vec4 Race::GetColor(int prmColorRaceCode) const {
    const auto it = dictColors.find(prmColorRaceCode);
    // A race other than 1 or 2, or an unlisted code, gives all zeros, alpha included. `find` is
    // used because operator[] would insert an entry and cannot be called on a const map.
    return it == dictColors.end() ? glm::vec4(0.0f) : it->second;
}

bool Race::isPlayerRace() const {
    // Without a player record no race is the player's, and ResetComp then treats both as
    // opponents.
    return AppCore::theUser && AppCore::theUser->RaceId == RaceId;
}

void Race::ResetComp(const glm::vec3& prmPosDefault) {
    // Set for every scene type; the rest of the reset applies to areas alone.
    theCrePoint_Default = std::make_shared<CrePoint>(CrePoint{RaceId, prmPosDefault});
    if (AppCore::ccvSceneType != SceneType::AREA) return;
    PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    // This copy of the pointer keeps the district alive until the reset is done.
    std::shared_ptr<District> district = area->theDistrict;
    // Both are needed: a load must be requested and the save must be marked as holding a district.
    // Otherwise the race starts from the district's record.
    if (area->ccvIsLoadFromPlayerPrefs && AppCore::thePC_PlayerPrefs->IsDistrictSaved()) {
        ResetComp_For_PlayerPrefs();
        // A save whose unit list lost the player's car (damaged records) would leave a district
        // that can be neither played nor decided: the car starts again where the district
        // starts it, the rest of the save as it was.
        if (isPlayerRace() && !ccvIsFocusedToVehicle && district) {
            eng::log::warning(
                "the save holds no player car; a new one starts at the district's "
                "start");
            // Must follow ResetComp_For_PlayerPrefs, which creates the two amounts that
            // GenPlayerVehicle may assign through.
            GenPlayerVehicle_Fresh(district, district->myDisPropRace);
        }
    } else if (district) {
        if (isPlayerRace()) {
            initConsoleCounts(district->thePlayerAmmoStatus);
            ResetComp_For_DisPropRace(district, district->myDisPropRace);
        } else {
            ResetComp_For_DisPropRace(district, district->enDisPropRace);
        }
    }
    // Reached after a load and after a fresh start alike, and it takes the enemy record whichever
    // race is being reset.
    if (district) Check_DisPropMissionLines(district->enDisPropRace);
    if (isPlayerRace() && !ccvIsFocusedToVehicle) area->FocusToFree();
}

void Race::ResetComp_For_PlayerPrefs() {
    auto* prefs = AppCore::thePC_PlayerPrefs;
    if (isPlayerRace()) {
        // These amounts are new objects owned by the race, so later changes do not reach the
        // district's record, unlike after a fresh start.
        theSouPro_Area = std::make_shared<Price>(
            prefs->Convert_Pref_To_Price(prefStr(PlayerPrefKey::LAVMyPricePro)));
        theSouCur_Area = std::make_shared<Price>(
            prefs->Convert_Pref_To_Price(prefStr(PlayerPrefKey::LAVMyPriceCur)));
        const std::shared_ptr<District>& district = AppCore::thePC_ScnArea->theDistrict;
        // Without a district, the fallback for unreadable ammunition is a default-constructed
        // status.
        initConsoleCounts(district ? district->thePlayerAmmoStatus : PlayerAmmoStatus());
    } else {
        theSouPro_Area = std::make_shared<Price>(
            prefs->Convert_Pref_To_Price(prefStr(PlayerPrefKey::LAVEnPricePro)));
        theSouCur_Area = std::make_shared<Price>(
            prefs->Convert_Pref_To_Price(prefStr(PlayerPrefKey::LAVEnPriceCur)));
    }
    // The id the player's vehicle was saved under; it marks which restored unit takes the focus.
    const int myUnitId = prefInt(PlayerPrefKey::UnitId);
    const int raceId = RaceId;
    ccvIsFocusedToVehicle = PrsCore_PlayerPrefs::Convert_Pref_To_Units(
        prefStr(PlayerPrefKey::LAVUnits), myUnitId, RaceId,
        [myUnitId, raceId](const UnitRecord& r) {
            // The saved id, health and maximum health are passed on, where a fresh start passes 0
            // for all three. Keeping the id is what lets the player's vehicle be recognised again.
            MbvUnit* u = AppCore::thePC_Units->Gen_Unit(
                r.ccvUnitKindDetailId, raceId, true, r.vecPos, eng::quatFromEuler(r.vecEuler),
                r.ccvUnitId, r.ccvHealth, r.ccvHealthMax, true, r.isCountedForFinishGame);
            // A unit that was not created gets neither focus nor patrol, and if it was the
            // player's, ResetComp creates a replacement from the district.
            if (!u) return false;
            u->ccvPatrolId = r.ccvPatrolId;
            if (r.ccvUnitId == myUnitId) AppCore::thePC_ScnArea->FocusToVehicle(&u->gameObject());
            // 0, the record's default, means the unit belongs to no patrol.
            if (r.ccvPatrolId > 0) {
                AppCore::cLog(true, "Convert_Pref_To_Units PATROL clmPatrolId: " +
                                        std::to_string(r.ccvPatrolId) +
                                        " clmUnitId: " + std::to_string(r.ccvUnitId));
                // When the patrol id is unknown the unit stays, simply unattached, and still
                // counts as created.
                if (DisPropPatrol* patrol =
                        AppCore::thePC_Patrol->Get_Partol_By_PartolId(r.ccvPatrolId))
                    patrol->InitPatrol_By_PlayerPrefs_Unit(dynamic_cast<MbvVehicle*>(u));
            }
            return true;
        });
    if (AppCore::theUser)
        AppCore::theUser->ccvDisPropRevivePointIndex = prefInt(PlayerPrefKey::LAVRevivePointIndex);
    if (isPlayerRace()) {
        // The player's present strength is the fallback, so unreadable text passes the value
        // already held to the refresh.
        const int fallback = AppCore::theUser ? AppCore::theUser->ccvPlayerStrength : 0;
        AppCore::thePC_ScnArea->RefreshPlayerStrenght(
            PrsCore_PlayerPrefs::Convert_Prefs_To_PlayerStrength(
                prefStr(PlayerPrefKey::LAVPlayerStrength), fallback));
    }
}

void Race::GenPlayerVehicle(const std::shared_ptr<District>& prmDistrict, const DisPropUnit& rec) {
    PrsCore_Units* units = AppCore::thePC_Units;
    PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    User* user = AppCore::theUser;
    // The record's position is used unchanged, height included, while the district's other units
    // are placed at a fixed height.
    MbvUnit* u = units->Gen_Unit(rec.ccvUnitKindDetail, RaceId, true, rec.vecPos, rec.quaRot, 0, 0,
                                 0, true, rec.isCountedForFinishGame);
    // Nothing has been changed yet, so the focus flag keeps its value and ResetComp can still act
    // on it.
    if (!u) return;
    if (user) user->ccvDisPropRevivePointIndex = 0;
    area->FocusToVehicle(&u->gameObject());
    ccvIsFocusedToVehicle = true;
    auto* prefs = AppCore::thePC_PlayerPrefs;
    // Saved strength and amounts carry over from district to district, except into district 1,
    // which starts with its own strength and leaves the amounts alone.
    if (prmDistrict->ccvDistrictId != 1 && prefs->IsPlayerInfoSaved()) {
        const int saved = PrsCore_PlayerPrefs::Convert_Prefs_To_PlayerStrength(
            prefStr(PlayerPrefKey::LAVPlayerStrength), prmDistrict->ccvPlayerStrength);
        area->RefreshPlayerStrenght(saved);
        // The strength is read back from the player record after the refresh, so vehicle and
        // record agree; the saved value serves only when there is no record.
        const int strength = user ? user->ccvPlayerStrength : saved;
        u->ccvHealth = strength;
        // Current and maximum health are set alike, so the vehicle starts undamaged: a strength of
        // 120 gives 120 of 120.
        u->ccvHealthMax = strength;
        area->RefreshPlayerStrenght(strength);
        *theSouPro_Area = prefs->Convert_Pref_To_Price(prefStr(PlayerPrefKey::LAVMyPricePro));
        *theSouCur_Area = prefs->Convert_Pref_To_Price(prefStr(PlayerPrefKey::LAVMyPriceCur));
    } else {
        const int strength = prmDistrict->ccvPlayerStrength;
        u->ccvHealth = strength;
        u->ccvHealthMax = strength;
        if (user) user->ccvPlayerStrength = strength;
        area->RefreshPlayerStrenght(strength);
    }
    area->CheckTempSetMyInitialPos(u);
}

void Race::GenPlayerVehicle_Fresh(const std::shared_ptr<District>& prmDistrict,
                                  DisPropRace& prmDisPropRace) {
    for (const auto& rec : prmDisPropRace.lstDisPropUnits)
        if (rec && rec->isPlayer) {
            GenPlayerVehicle(prmDistrict, *rec);
            // Stops at the first record marked as the player's, so a second one could not create
            // another vehicle. With none marked, nothing is created.
            return;
        }
}

void Race::ResetComp_For_DisPropRace(const std::shared_ptr<District>& prmDistrict,
                                     DisPropRace& prmDisPropRace) {
    // The record's own amounts, kept alive with the district.
    theSouPro_Area = std::shared_ptr<Price>(prmDistrict, &prmDisPropRace.theSouPro_Area);
    // Both pointers share ownership of the district while pointing inside it, so writing through
    // them changes the district's record. They must be set before the units are created, since
    // GenPlayerVehicle may store the carried-over amounts through them.
    theSouCur_Area = std::shared_ptr<Price>(prmDistrict, &prmDisPropRace.theSouCur_Area);
    PrsCore_Units* units = AppCore::thePC_Units;

    for (const auto& rec : prmDisPropRace.lstDisPropUnits) {
        if (!rec) continue;
        if (rec->isPlayer) {
            GenPlayerVehicle(prmDistrict, *rec);
        } else {
            // Keeps x and z from the record but replaces its height with the common unit height.
            const glm::vec3 pos(rec->vecPos.x, Lib_Tools::ccvY_UnitDef, rec->vecPos.z);
            units->Gen_Unit(rec->ccvUnitKindDetail, RaceId, true, pos, rec->quaRot, 0, 0, 0, true,
                            rec->isCountedForFinishGame);
        }
    }

    const glm::quat missionRot = eng::quatFromEuler({0.0f, static_cast<float>(ccvDefCreRot), 0.0f});
    for (const auto& line : prmDisPropRace.lstDisPropMissionLines) {
        if (!line) continue;
        // Lines of other types create nothing here and only get the flag set at the end of the
        // loop.
        if (line->MissionLineTypeId == MissionLineType::HIVE ||
            line->MissionLineTypeId == MissionLineType::DEFEND_UNIT) {
            line->CheckGenUnit();
            for (const auto& point : line->lstDisPropMissionPoints) {
                if (!point || point->MissionPointTypeId != MissionPointType::CREATE) continue;
                // A start count of 0 creates no unit.
                for (int i = 0; i < point->ccvStartCount; ++i) {
                    // The point's position is relative to its line: a line at x 10 with a point at
                    // x 3 places units around 13, each scattered separately.
                    const glm::vec3 pos =
                        Lib_Tools::ScatterPos(line->vecPos + point->vecPos, point->ccvScatterValue);
                    // The last argument keeps these units out of the count that ends the fight, so
                    // the district can be won while some still stand.
                    units->Gen_Unit(point->ccvUnitKindDetail, RaceId, true, pos, missionRot, 0, 0,
                                    0, true, false);
                    // Two CREATE points with start counts 3 and 2 raise the line's count by 5.
                    line->ccvGenCur += 1;
                }
            }
        }
        line->isAllStartUnitsOk = true;
    }

    // Packs face 270 degrees for either race, independent of ccvDefCreRot.
    const glm::quat packRot = eng::quatFromEuler({0.0f, 270.0f, 0.0f});
    for (const auto& pack : prmDisPropRace.lstDisPropPacks) {
        if (!pack) continue;
        // Each copy gets its own scattered position, and like the garrisons none of them counts
        // for the end of the fight.
        for (int i = 0; i < pack->ccvCount; ++i)
            units->Gen_Unit(pack->ccvUnitKindDetail, RaceId, true,
                            Lib_Tools::ScatterPos(pack->vecPos, pack->ccvScatterValue), packRot, 0,
                            0, 0, true, false);
    }
}

void Race::Check_DisPropMissionLines(DisPropRace& prmDisPropRace) {
    for (const auto& line : prmDisPropRace.lstDisPropMissionLines)
        if (line) line->ChekFirstStatus();
}

}  // namespace ih
