/*
 * Holds constant tables that pair an ammunition, effect or sound key with a resource path, plus
 * three single paths for general templates. The tables are fixed at compile time and searched by
 * key, so a row's place carries no meaning. A kind may appear in one table and be absent from
 * another, and a lookup for an absent key yields the empty path. The checks at the end guard every
 * table against repeated keys.
 */
#pragma once
// Resource paths of the ammunition (flying templates, icons, fire-button icons), the effect
// templates and the sounds.

#include <array>
#include <string_view>

#include "game/rules/GameEnums.h"
#include "game/rules/data/PathTable.h"

namespace ih::paths {

// Lasers and missiles share this table, so their enum values must not overlap. All ten kinds have
// a row here, unlike in the two icon tables.
inline constexpr KeyPath kAmmoTemplate[] = {
    {AmmoKind::LASER_01, "Prefabs/Units/Ammos/Lasers/goAmmo_Laser_01"},
    {AmmoKind::LASER_02, "Prefabs/Units/Ammos/Lasers/goAmmo_Laser_02"},
    {AmmoKind::LASER_03, "Prefabs/Units/Ammos/Lasers/goAmmo_Laser_03"},
    {AmmoKind::LASER_04, "Prefabs/Units/Ammos/Lasers/goAmmo_Laser_04"},
    {AmmoKind::LASER_05, "Prefabs/Units/Ammos/Lasers/goAmmo_Laser_05"},
    {AmmoKind::MISSILE_01, "Prefabs/Units/Ammos/Missiles/goAmmo_Missile_01"},
    {AmmoKind::MISSILE_02, "Prefabs/Units/Ammos/Missiles/goAmmo_Missile_02"},
    {AmmoKind::MISSILE_03, "Prefabs/Units/Ammos/Missiles/goAmmo_Missile_03"},
    {AmmoKind::MISSILE_04, "Prefabs/Units/Ammos/Missiles/goAmmo_Missile_04"},
    {AmmoKind::MISSILE_05, "Prefabs/Units/Ammos/Missiles/goAmmo_Missile_05"},
};

// LASER_02 to LASER_05 and MISSILE_03 have no row, so they have a flying template but no icon.
inline constexpr KeyPath kAmmoIcon[] = {
    {AmmoKind::LASER_01, "Meshes/Units/Ammos/Lasers/Laser_01/Laser01_05_Blue"},
    {AmmoKind::MISSILE_01, "Meshes/Units/Ammos/Missiles/Missile_01/Missile_01a_Icon_01"},
    {AmmoKind::MISSILE_02, "Meshes/Units/Ammos/Missiles/Missile_02/Missile_02a_Icon_01"},
    {AmmoKind::MISSILE_04, "Meshes/Units/Ammos/Missiles/Missile_04/Missile_04a_Icon_01"},
    {AmmoKind::MISSILE_05, "Meshes/Units/Ammos/Missiles/Missile_05/Missile_05a_Icon_01"},
};

// The number in the file name is not the number of the kind: MISSILE_01 uses icon 02 and
// MISSILE_02 uses icon 03.
inline constexpr KeyPath kFireButtonIcon[] = {
    {AmmoKind::LASER_01, "Images/Ui/PlayerConsole/FireButtonIcons/FireButton_Icon_01"},
    {AmmoKind::MISSILE_01, "Images/Ui/PlayerConsole/FireButtonIcons/FireButton_Icon_02"},
    {AmmoKind::MISSILE_02, "Images/Ui/PlayerConsole/FireButtonIcons/FireButton_Icon_03"},
};

// The explosion effects are the game's own, under its own folder.
inline constexpr KeyPath kEffectTemplate[] = {
    {EffectType::FlameThrower_01, "Prefabs/Effects/FlameThrowers/goFlameThrower_01"},
    {EffectType::Explosion_Standard, "IronHive/Effects/Explosion_Standard"},
    {EffectType::Explosion_SmokeSmall, "IronHive/Effects/Explosion_SmokeSmall"},
    {EffectType::Explosion_SmokeGroundSmall, "IronHive/Effects/Explosion_SmokeGroundSmall"},
    {EffectType::Explosion_Nuke, "IronHive/Effects/Explosion_Nuke"},
};

// AMMO_MISSILE_04 has no sound: that missile fires silently.
inline constexpr KeyPath kSound[] = {
    {SoundType::AMMO_LASER_01, "Externals/Sounds/Missile/Laser_01"},
    {SoundType::AMMO_LASER_02, "Externals/Sounds/Missile/Laser_02"},
    {SoundType::AMMO_LASER_03, "Externals/Sounds/Missile/Laser_03"},
    {SoundType::AMMO_MISSILE_01, "Externals/Sounds/Missile/Missile_01"},
    {SoundType::AMMO_MISSILE_02, "Externals/Sounds/Missile/Missile_02"},
    {SoundType::AMMO_MISSILE_03, "Externals/Sounds/Missile/Missile_03"},
    {SoundType::EXPLOSION_EXPLOSION_01, "Externals/Sounds/Explosion/Explosion_01b"},
    {SoundType::ENGINE_ENGINE_01, "Externals/Sounds/Engine/Engine_1"},
    {SoundType::ENGINE_ENGINE_02, "Externals/Sounds/Engine/Engine_2"},
    {SoundType::ENGINE_ENGINE_03, "Externals/Sounds/Engine/Engine_3"},
};

// These views refer to string literals, which last for the whole run, so they can be passed around
// without a copy.
inline constexpr std::string_view kTemplateGeneralEmpty = "Prefabs/General/goEmpty";
inline constexpr std::string_view kTemplateGeneralEmptyQuad = "Prefabs/General/qdEmpty";
inline constexpr std::string_view kTemplateGeneralCube1 = "Prefabs/General/cbCube1";

// A repeated key stops the build here instead of leaving one of two rows unused at run time. A
// missing kind does not, as the gaps in kAmmoIcon show, and a new table needs its own line.
static_assert(hasUniqueKeys(kAmmoTemplate));
static_assert(hasUniqueKeys(kAmmoIcon));
static_assert(hasUniqueKeys(kFireButtonIcon));
static_assert(hasUniqueKeys(kEffectTemplate));
static_assert(hasUniqueKeys(kSound));

}  // namespace ih::paths
