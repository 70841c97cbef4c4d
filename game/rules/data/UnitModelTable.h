#pragma once
// What each unit model is: its kind, its type and its name as written in scene-object names.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/rules/GameEnums.h"

namespace ih::models {

struct UnitModelRow {
    int unitKindDetail;
    int unitKind;
    int unitType;
    std::string_view name;
};

inline constexpr UnitModelRow kUnitModels[] = {
    {UnitKindDetail::DRONE_01, UnitKind::DRONE, UnitType::VEHICLE, "DRONE_01"},
    {UnitKindDetail::DRONE_02, UnitKind::DRONE, UnitType::VEHICLE, "DRONE_02"},
    {UnitKindDetail::DRONE_03, UnitKind::DRONE, UnitType::VEHICLE, "DRONE_03"},
    {UnitKindDetail::DRONE_04, UnitKind::DRONE, UnitType::VEHICLE, "DRONE_04"},
    {UnitKindDetail::LAUNCHER_01, UnitKind::LAUNCHER, UnitType::VEHICLE, "LAUNCHER_01"},
    {UnitKindDetail::LAUNCHER_02, UnitKind::LAUNCHER, UnitType::VEHICLE, "LAUNCHER_02"},
    {UnitKindDetail::LAUNCHER_03, UnitKind::LAUNCHER, UnitType::VEHICLE, "LAUNCHER_03"},
    {UnitKindDetail::LAUNCHER_04, UnitKind::LAUNCHER, UnitType::VEHICLE, "LAUNCHER_04"},
    {UnitKindDetail::LAUNCHER_05, UnitKind::LAUNCHER, UnitType::VEHICLE, "LAUNCHER_05"},
    {UnitKindDetail::CAR_01, UnitKind::CAR, UnitType::VEHICLE, "CAR_01"},
    {UnitKindDetail::TANK_01, UnitKind::TANK, UnitType::VEHICLE, "TANK_01"},
    {UnitKindDetail::ENERGY_01, UnitKind::ENERGY, UnitType::BUILDING, "ENERGY_01"},
    {UnitKindDetail::ENERGY_02, UnitKind::ENERGY, UnitType::BUILDING, "ENERGY_02"},
    {UnitKindDetail::CENTER_01, UnitKind::CENTER, UnitType::BUILDING, "CENTER_01"},
    {UnitKindDetail::CARSERVICE_01, UnitKind::CARSERVICE, UnitType::BUILDING, "CARSERVICE_01"},
    {UnitKindDetail::HIVE_01, UnitKind::HIVE, UnitType::BUILDING, "HIVE_01"},
    {UnitKindDetail::PORTAL_01, UnitKind::PORTAL, UnitType::BUILDING, "PORTAL_01"},
    {UnitKindDetail::GIFTUNIT_01, UnitKind::GIFTUNIT, UnitType::GIFTUNIT, "GIFTUNIT_01"},
};

// Name of anything not listed.
inline constexpr std::string_view kUnknownModelName = "NONE";

constexpr const UnitModelRow* findUnitModel(int prmUnitKindDetail) {
    for (const auto& r : kUnitModels)
        if (r.unitKindDetail == prmUnitKindDetail) return &r;
    return nullptr;
}

constexpr bool hasUniqueModels() {
    for (size_t i = 0; i < std::size(kUnitModels); ++i)
        for (size_t j = i + 1; j < std::size(kUnitModels); ++j)
            if (kUnitModels[i].unitKindDetail == kUnitModels[j].unitKindDetail) return false;
    return true;
}
static_assert(hasUniqueModels());

}  // namespace ih::models
