#pragma once
// Resource paths of what the unit models carry. Each model's own paths (its mesh, the base of
// its icon, minimap items and body shadow, its turret's and propeller's shadows) are in its row
// of UnitKindDetails.def; most of its resources are that base path followed by a suffix here.

#include <string_view>

namespace ih::paths {

inline constexpr std::string_view kSuffixIcon = "_Icon_01";
inline constexpr std::string_view kSuffixMiniMapItemRace = "_MiniMapItem_Race_0";
inline constexpr std::string_view kSuffixShadowBody = "_Shadow_Body";
inline constexpr std::string_view kSuffixShadow01 = "_Shadow_01";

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

}  // namespace ih::paths
