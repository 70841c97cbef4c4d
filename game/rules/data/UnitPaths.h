#pragma once
// Resource paths of the unit models and of what they carry (icons, shadows, minimap items).
// Most unit resources are the model's base path followed by a suffix.

#include <array>
#include <string_view>

#include "game/rules/GameEnums.h"
#include "game/rules/data/PathTable.h"

namespace ih::paths {

// Base path of every model with resources. DRONE_02, TANK_01, ENERGY_02 and CENTER_01 have none.
inline constexpr KeyPath kUnitBase[] = {
    {UnitKindDetail::CAR_01, "Meshes/Units/Units/Vehicles/Cars/Car_01/Car_01a"},
    {UnitKindDetail::DRONE_01, "Meshes/Units/Units/Vehicles/Drones/Drone_01/Drone_01a"},
    {UnitKindDetail::DRONE_03, "Meshes/Units/Units/Vehicles/Drones/Drone_03/Drone_03a"},
    {UnitKindDetail::DRONE_04, "Meshes/Units/Units/Vehicles/Drones/Drone_04/Drone_04a"},
    {UnitKindDetail::LAUNCHER_01, "Meshes/Units/Units/Vehicles/Launchers/Launcher_01/Launcher_01a"},
    {UnitKindDetail::LAUNCHER_02, "Meshes/Units/Units/Vehicles/Launchers/Launcher_02/Launcher_02a"},
    {UnitKindDetail::LAUNCHER_03, "Meshes/Units/Units/Vehicles/Launchers/Launcher_03/Launcher_03a"},
    {UnitKindDetail::LAUNCHER_04, "Meshes/Units/Units/Vehicles/Launchers/Launcher_04/Launcher_04a"},
    {UnitKindDetail::LAUNCHER_05, "Meshes/Units/Units/Vehicles/Launchers/Launcher_05/Launcher_05a"},
    {UnitKindDetail::ENERGY_01, "Meshes/Units/Units/Buildings/Energies/Energy_01/Energy_01a"},
    {UnitKindDetail::CARSERVICE_01,
     "Meshes/Units/Units/Buildings/CarServices/CarService_01/CarService_01a"},
    {UnitKindDetail::HIVE_01, "Meshes/Units/Units/Buildings/Hives/Hive_01/Hive_01a"},
    {UnitKindDetail::PORTAL_01, "Meshes/Units/Units/Buildings/Portals/Portal_01/Portal_01a"},
    {UnitKindDetail::GIFTUNIT_01, "Meshes/Units/Units/GiftUnits/GiftUnit_01/GiftUnit_01a"},
};

inline constexpr std::string_view kSuffixIcon = "_Icon_01";
inline constexpr std::string_view kSuffixMiniMapItemRace = "_MiniMapItem_Race_0";
inline constexpr std::string_view kSuffixShadowBody = "_Shadow_Body";
inline constexpr std::string_view kSuffixShadow01 = "_Shadow_01";

// Which body shadow each model has.
inline constexpr KeyPath kUnitShadowSuffix[] = {
    {UnitKindDetail::CAR_01, kSuffixShadowBody},
    {UnitKindDetail::LAUNCHER_02, kSuffixShadowBody},
    {UnitKindDetail::LAUNCHER_04, kSuffixShadowBody},
    {UnitKindDetail::DRONE_01, kSuffixShadow01},
    {UnitKindDetail::DRONE_03, kSuffixShadow01},
    {UnitKindDetail::DRONE_04, kSuffixShadow01},
    {UnitKindDetail::CARSERVICE_01, kSuffixShadow01},
    {UnitKindDetail::GIFTUNIT_01, kSuffixShadow01},
};

// Shadow of propeller 0 (only DRONE_03 has one).
inline constexpr KeyPath kPropellerShadow0[] = {
    {UnitKindDetail::DRONE_03,
     "Meshes/Units/Units/Vehicles/Drones/Drone_03/Drone_03a_Shadow_01_Propeller"},
};

// Shadow of turret 0. LAUNCHER_01's file is spelt "Launcher01_a", unlike its base path.
inline constexpr KeyPath kTurretShadow0[] = {
    {UnitKindDetail::LAUNCHER_01,
     "Meshes/Units/Units/Vehicles/Launchers/Launcher_01/Launcher01_a_Shadow_Turret"},
    {UnitKindDetail::LAUNCHER_02,
     "Meshes/Units/Units/Vehicles/Launchers/Launcher_02/Launcher_02a_Shadow_Turret"},
    {UnitKindDetail::LAUNCHER_05,
     "Meshes/Units/Units/Vehicles/Launchers/Launcher_05/Launcher_05a_Shadow_Turret"},
};

// The car service's sign; the language code ("EN", "TR") follows.
inline constexpr std::string_view kCarServiceTexture =
    "Meshes/Units/Units/Buildings/CarServices/CarService_01/CarService_01a_Texture_01_";

// The gift unit's faces: a health gift, a MISSILE_04 gift, any other ammunition gift.
inline constexpr std::string_view kGiftFaceHealth =
    "Meshes/Units/Units/GiftUnits/GiftUnit_01/GiftUnit_Icon_01_a";
inline constexpr std::string_view kGiftFaceMissile04 =
    "Meshes/Units/Units/GiftUnits/GiftUnit_01/GiftUnit_Icon_01_b";
inline constexpr std::string_view kGiftFaceAmmo =
    "Meshes/Units/Units/GiftUnits/GiftUnit_01/GiftUnit_Icon_01_c";

// Race emblem textures of the units' race visuals.
inline constexpr std::string_view kSymBackgroundKey = "Sym_Background_Race_02";
inline constexpr std::string_view kSymBackgroundRace01 =
    "Images/Symbols/BackGrounds/Sym_Background_Race_01";
inline constexpr std::string_view kSymBackgroundRace02 =
    "Images/Symbols/BackGrounds/Sym_Background_Race_02";

static_assert(hasUniqueKeys(kUnitBase));
static_assert(hasUniqueKeys(kUnitShadowSuffix));
static_assert(hasUniqueKeys(kPropellerShadow0));
static_assert(hasUniqueKeys(kTurretShadow0));

}  // namespace ih::paths
