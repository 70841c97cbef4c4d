/*
 * Creates units, keeps them in one registry in the order they were added, and takes them out
 * again. Gen_Unit settles position and id first, then builds the root, fills in its values,
 * assembles the parts and registers the unit; in an area it also adds the unit to its race's
 * totals and tells the observers. Destroy_Unit runs the type-specific farewells, takes the unit
 * off the race's totals and the registry, and destroys the object last. The registry holds weak
 * references, so a walk over it has to expect entries whose unit is gone.
 */
#include "game/units/PrsCore_Units.h"

#include <optional>

#include "engine/platform/log.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/MbvObjectGenerator.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/DisPropMissionLine.h"
#include "game/districts/GiftEventItem.h"
#include "game/events/MatchEnergy.h"
#include "game/events/PrsCore_Patrol.h"
#include "game/persistence/UnitRecord.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Amounts.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvGiftUnit.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {

constexpr int kEmptyPosTries = 1000;

// Each fire slot of the player's ammunition takes its gun of the vehicle, which counts its
// shots in the slot from then on (with or without a console to show it).
void bindFireSlots(MbvVehicle& prmVehicle, const PlayerAmmo& prmAmmo) {
    // Slots count from 1 up to and including kSlotCount.
    for (int slot = 1; slot <= PlayerAmmo::kSlotCount; ++slot) {
        // The gun must match both the slot's ammunition kind and its gun index; a vehicle without
        // such a gun leaves the slot unbound.
        MbvGun* gun = prmVehicle.GetGun_By_AmmoKind(prmAmmo.Get_AmmoKind(slot),
                                                    PlayerAmmo::Get_GunIndex(slot));
        if (!gun) continue;
        gun->isPlayerFire = true;
        gun->ccvPlayerFireSlot = slot;
    }
}

}  // namespace

// The hooks capture nothing and read AppCore::theUser when they run, so no user has to exist yet
// when they are installed.
void PrsCore_Units::InitComp() {
    UserHooks& h = User::theHooks;
    h.takeVehicle = [](eng::GameObject& goUnit) -> FocusedVehicle {
        MbvVehicle* v = goUnit.getComponent<MbvVehicle>();
        if (!v) return {};
        v->Set_Focused(true);
        v->isFocusedVehicle = true;
        if (const User* user = AppCore::theUser) bindFireSlots(*v, user->thePlayerAmmo);
        return FocusedVehicle{v, v->ccvUnitId};
    };
    h.releaseVehicle = [](MbvVehicle& v) {
        v.Set_Focused(false);
        v.isFocusedVehicle = false;
    };
    // An empty result means that there is no vehicle, which keeps it apart from a vehicle whose
    // health is 0.
    h.playerVehicleHealth = []() -> std::optional<int> {
        const User* u = AppCore::theUser;
        if (!u || !u->scrVehicle) return std::nullopt;
        return u->scrVehicle->ccvHealth;
    };
}

// Forgets the entries without destroying the units or touching the race totals. Counters are
// raised before use, so the next new unit gets id 1.
void PrsCore_Units::ResetComp(int) {
    dictUnits.clear();
    ccvLast_UnitId = 0;
    ccvLast_TurretId = 0;
    ccvLast_GunId = 0;
    ccvLast_PropellerId = 0;
    ccvLast_WheelId = 0;
}

// Compares ids only: an entry whose unit is already gone still holds its id.
bool PrsCore_Units::isRegistered(int prmUnitId) const {
    for (const auto& [id, unit] : dictUnits)
        if (id == prmUnitId) return true;
    return false;
}

MbvUnit* PrsCore_Units::Gen_Unit(int prmUnitKindDetail, int prmRaceId, bool prmIsCheckEmptyPos,
                                 const glm::vec3& prmPos, const glm::quat& prmRot, int prmUnitId,
                                 int prmHealth, int prmHealthMax, bool prmIsSavable,
                                 bool prmIsCountedForFinishGame) {
    const int unitType = Lib_Tools::Get_UnitType_By_UnitKindDetail(prmUnitKindDetail);
    const int unitKind = Lib_Tools::Get_UnitKind_By_UnitKindDetail(prmUnitKindDetail);
    // Past this test the type is one of three, which is why the last branch of the factory choice
    // below can take a gift unit for granted.
    if (unitType != UnitType::VEHICLE && unitType != UnitType::BUILDING &&
        unitType != UnitType::GIFTUNIT)
        return nullptr;

    glm::vec3 pos = prmPos;
    if (prmIsCheckEmptyPos)
        if (MbvObjectGenerator* gen = AppCore::scrObjectGenerator.get()) {
            const ResultObjectGenerator r = gen->Get_EmptyPos_ForUnit(
                false, prmUnitKindDetail, unitKind, prmPos, kEmptyPosTries);
            // When no free place is found, the unit still appears, at the position asked for.
            if (r.isFounded) pos = r.vecPos;
        }

    // Keeps ccvLast_UnitId at or above each id given out here, so that a fresh id is not in use.
    // With the counter at 5, asking for 0 gives 6; a free 9 is kept and lifts the counter to 9, so
    // the next new unit gets 10; a free 3 is kept and the counter stays 5; a taken 4 becomes 6.
    int unitId = prmUnitId;
    if (unitId == 0) {
        unitId = ++ccvLast_UnitId;
    } else {
        if (isRegistered(unitId)) {
            // Two units under one id would make every lookup ambiguous: the newcomer gets a
            // fresh id instead.
            eng::log::warning("Gen_Unit: unit id " + std::to_string(unitId) +
                              " is taken; the unit gets id " + std::to_string(ccvLast_UnitId + 1));
            unitId = ++ccvLast_UnitId;
        } else if (unitId > ccvLast_UnitId) {
            ccvLast_UnitId = unitId;
        }
    }

    MbvUnit* unit = nullptr;
    if (unitType == UnitType::VEHICLE)
        unit = CreUnitBasics_Vehicle(prmUnitKindDetail, unitId, pos);
    else if (unitType == UnitType::BUILDING)
        unit = CreUnitBasics_Building(prmUnitKindDetail, unitId, pos);
    else
        unit = CreUnitBasics_GiftUnit(prmUnitKindDetail, unitId, pos);

    unit->ccvUnitKind = unitKind;
    unit->ccvUnitKindDetailId = prmUnitKindDetail;
    unit->ccvUnitType = unitType;
    unit->ccvRaceId = prmRaceId;
    unit->isSaveble = prmIsSavable;
    unit->isCountedForFinishGame = prmIsCountedForFinishGame;

    unit->ccvStrAtt = Lib_Amounts::Get_StrAtt_By_UnitKindDetail(prmUnitKindDetail);
    unit->ccvStrDef = Lib_Amounts::Get_StrDef_By_UnitKindDetail(prmUnitKindDetail);
    // Both values start from the model and are then replaced separately. With a model value of
    // 300, a prmHealth of 120 alone gives 120 of 300, and a prmHealthMax of 500 alone gives 300 of
    // 500.
    unit->ccvHealth = unit->ccvHealthMax =
        Lib_Amounts::Get_Health_By_UnitKindDetail(prmUnitKindDetail);
    if (prmHealth != 0) unit->ccvHealth = prmHealth;
    if (prmHealthMax != 0) unit->ccvHealthMax = prmHealthMax;

    Race* race =
        AppCore::thePC_Races ? AppCore::thePC_Races->get_Race_By_RaceId(prmRaceId) : nullptr;

    SplitUnit_By_LowPolyLevel(unit, prmUnitKindDetail, prmRaceId);
    if (auto* building = dynamic_cast<MbvBuilding*>(unit)) building->bhpEnergy.InitComp(building);

    // Registered only after values and parts are in place, so a lookup does not find a half-built
    // unit. Appending keeps the registration order that Get_Units and the searches rely on.
    dictUnits.emplace_back(unitId, unit);

    // In other scenes prmRot is not applied, and neither the race nor the observers learn of the
    // unit.
    if (AppCore::ccvSceneType == SceneType::AREA) {
        unit->transform().setRotation(prmRot);
        if (race) {
            race->ccvTotStrAtt += unit->ccvStrAtt;
            race->ccvTotStrDef += unit->ccvStrDef;
            race->ccvVehicleCount += 1;
            if (unit->isCountedForFinishGame) race->ccvCountableCount += 1;
        }
        // Published last, so observers already see the unit registered, turned and counted in its
        // race.
        AreaEvents::Publish([unit](AreaObserver& o) { o.OnUnitAdded(*unit); });
    }
    return unit;
}

// Null is ignored, and an object without an MbvUnit is simply destroyed. For a unit the order
// matters: everything that reads it has to run before its object is destroyed.
void PrsCore_Units::Destroy_Unit(eng::GameObject* goUnit) {
    if (!goUnit) return;
    MbvUnit* unit = goUnit->getComponent<MbvUnit>();
    if (!unit) {
        goUnit->scene().destroy(goUnit);
        return;
    }
    Race* race =
        AppCore::thePC_Races ? AppCore::thePC_Races->get_Race_By_RaceId(unit->ccvRaceId) : nullptr;
    unit->Prs_Destroy_Unit();

    if (auto* vehicle = dynamic_cast<MbvVehicle*>(unit)) {
        // The focus is released while the vehicle still exists.
        if (vehicle->bhpFocus.isFocused) AppCore::thePC_ScnArea->FocusToFree();
        vehicle->Prs_Destroy();
        if (vehicle->ccvPatrolId > 0) AppCore::thePC_Patrol->PatrolDestroyed(vehicle->ccvPatrolId);
    }
    auto* building = dynamic_cast<MbvBuilding*>(unit);
    // A capsule destroyed during its match ends the match once the capsule is gone.
    std::shared_ptr<MatchEnergy> endMatch;
    // The shared pointer is copied out of the building because the match is needed after the
    // building's object has been destroyed.
    if (building && unit->ccvUnitKind == UnitKind::ENERGY &&
        building->bhpEnergy.ccvMatchStatus == MatchStatus::STARTTED)
        endMatch = building->bhpEnergy.theMatchEnergy;
    // Destroying a gift unit is what earns its gift, so this reads the gift before the unit goes.
    if (auto* gift = dynamic_cast<MbvGiftUnit*>(unit))
        if (AppCore::theUser) AppCore::theUser->EarnGift_By_GiftUnit(gift);
    if (unit->theDisPropMissionLine) unit->theDisPropMissionLine->Destroy_Unit();

    {
        // The totals change only when the entry is found, so a unit that is no longer registered
        // is not subtracted again.
        for (auto it = dictUnits.begin(); it != dictUnits.end(); ++it) {
            if (it->first != unit->ccvUnitId) continue;
            if (race) {
                race->ccvTotStrAtt -= unit->ccvStrAtt;
                race->ccvTotStrDef -= unit->ccvStrDef;
                race->ccvVehicleCount -= 1;
                if (unit->isCountedForFinishGame) race->ccvCountableCount -= 1;
                // ProcessDestroyUnit also lowers this count for the player's vehicle while leaving
                // it registered, so a later removal could otherwise take 0 to -1.
                if (race->ccvCountableCount < 0) race->ccvCountableCount = 0;
            }
            // Erasing invalidates the iterator, so the loop has to end here.
            dictUnits.erase(it);
            break;
        }
    }
    goUnit->scene().destroy(goUnit);
    if (endMatch) endMatch->SetMatchStatus(MatchStatus::ENDED);
}

MbvGiftUnit* PrsCore_Units::Gen_GiftUnit(int prmDisPropGiftEventId, const GiftEventItem& prmItem,
                                         const glm::vec3& prmStationCentre) {
    // The three zeros ask for a new id and the model's own health and maximum.
    MbvUnit* unit = Gen_Unit(prmItem.ccvUnitKindDetail, Lib_Tools::get_Default_Enemy_RaceId(), true,
                             prmStationCentre + prmItem.vecPos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                             0, 0, 0, false, false);
    auto* gift = dynamic_cast<MbvGiftUnit*>(unit);
    if (gift) gift->SetGift(prmDisPropGiftEventId, prmItem);
    return gift;
}

// Null covers both an unknown id and an entry whose unit is gone.
MbvUnit* PrsCore_Units::get_Unit_By_UnitId(int prmUnitId) {
    for (const auto& [id, unit] : dictUnits)
        if (id == prmUnitId) return unit.get();
    return nullptr;
}

namespace {

bool matches(const MbvUnit& u, const glm::vec3& pos, int radius, int race, int kind, int model) {
    if (u.ccvRaceId != race) return false;
    if (kind != UnitKind::NONE && u.ccvUnitKind != kind) return false;
    if (model != UnitKindDetail::NONE && u.ccvUnitKindDetailId != model) return false;
    // Measured to the unit's root position, not to its outline: with radius 12, a root at 11.9
    // matches and one at exactly 12 does not.
    return Lib_Tools::get_Distance(pos, u.transform().position()) < static_cast<float>(radius);
}

}  // namespace

// A unit of that race standing at prmPos is counted too, so a caller asking around its own unit
// has it in the result.
int PrsCore_Units::Get_UnitCount_NearToPos(const glm::vec3& prmPos, int prmRadius, int prmRaceId,
                                           int prmUnitKind, int prmUnitKindDetail) {
    int n = 0;
    for (const auto& [id, w] : dictUnits)
        if (MbvUnit* u = w.get();
            u && matches(*u, prmPos, prmRadius, prmRaceId, prmUnitKind, prmUnitKindDetail))
            ++n;
    return n;
}

// Returns the first match in registration order, which need not be the closest one.
MbvUnit* PrsCore_Units::Get_Unit_NearToPos(const glm::vec3& prmPos, int prmRadius, int prmRaceId,
                                           int prmUnitKind, int prmUnitKindDetail) {
    for (const auto& [id, w] : dictUnits)
        if (MbvUnit* u = w.get();
            u && matches(*u, prmPos, prmRadius, prmRaceId, prmUnitKind, prmUnitKindDetail))
            return u;
    return nullptr;
}

// Tests the maximum, not the current health: a unit at 50 of 300 passes for 200. Null fails.
bool PrsCore_Units::isEnough_HealthMax(const MbvUnit* scrUnit, int prmVal) {
    return scrUnit != nullptr && scrUnit->ccvHealthMax >= prmVal;
}

// The list is a copy, so units may be added or removed while a caller walks it, but its plain
// pointers do not outlive their units.
std::vector<MbvUnit*> PrsCore_Units::Get_Units() {
    std::vector<MbvUnit*> out;
    for (const auto& [id, w] : dictUnits)
        if (MbvUnit* u = w.get()) out.push_back(u);
    return out;
}

std::vector<UnitRecord> PrsCore_Units::Get_UnitRecords() {
    std::vector<UnitRecord> out;
    for (MbvUnit* u : Get_Units()) {
        UnitRecord r;
        r.ccvUnitId = u->ccvUnitId;
        r.ccvRaceId = u->ccvRaceId;
        r.ccvUnitKindDetailId = u->ccvUnitKindDetailId;
        r.vecPos = u->transform().position();
        r.vecEuler = u->transform().eulerAngles();
        r.ccvHealth = u->ccvHealth;
        r.ccvHealthMax = u->ccvHealthMax;
        r.isCountedForFinishGame = u->isCountedForFinishGame;
        r.ccvPatrolId = u->ccvPatrolId;
        // Units that are not savable get a record too; the flag is only passed on for the reader
        // to act on.
        r.isSaveble = u->isSaveble;
        r.ccvUnitKindId = u->ccvUnitKind;
        out.push_back(r);
    }
    return out;
}

void PrsCore_Units::timerCheck_OneSec() {
    // Read once, so that the whole pass measures from the same camera position.
    const glm::vec3 cam = AppCore::getCamPosition();
    for (MbvUnit* u : Get_Units()) {
        LowPolyBase& lp = u->theLowPolyBase;
        // Only units that ask for the check and have calcType 1 are recalculated in this pass.
        if (!lp.isCheck || lp.calcType != 1) continue;
        const glm::vec3 p = u->transform().position();
        lp.CalcLowPoly(Lib_Tools::get_Distance(cam, p), p, cam);
    }
}

}  // namespace ih
