#pragma once
// Resource paths of the interface images: minimap, helm, backgrounds, fire buttons, unit
// information, fight result, race circles, price icons and the small icons ("bicons").

#include <array>
#include <string_view>

#include "game/rules/GameEnums.h"
#include "game/rules/data/PathTable.h"

namespace ih::paths {

// Each folder is followed by a file name (or, for the race images, the race id).
inline constexpr std::string_view kMiniMapDefaultRace =
    "Images/Ui/MiniMap/Icons/Default_MiniMapItem_Race_0";
inline constexpr std::string_view kMiniMapButtons = "Images/Ui/MiniMap/Buttons/";
inline constexpr std::string_view kMiniMapIndicator = "Images/Ui/MiniMap/Indicators/Indicator_01/";
inline constexpr std::string_view kHelmsHelm = "Images/Ui/Helms/Helm/";
inline constexpr std::string_view kBack = "Images/Ui/Backs/";
inline constexpr std::string_view kFireButton = "Images/Ui/PlayerConsole/FireButton/";
inline constexpr std::string_view kUnitInfoConcept = "Images/Ui/UnitInfo/Concept/";
inline constexpr std::string_view kFight = "Images/Ui/Fight/";
inline constexpr std::string_view kRaceCircle = "Images/Ui/Races/Circles/Race_Circle_Race0";
inline constexpr std::string_view kBicons = "Images/Ui/Bicons/";

inline constexpr KeyPath kPriceKindIcon[] = {
    {PriceKind::Area_So01, "Images/Ui/PriceIcons/Icons/PriceIcon_01"},
    {PriceKind::Area_So02, "Images/Ui/PriceIcons/Icons/PriceIcon_02"},
    {PriceKind::Area_So03, "Images/Ui/PriceIcons/Icons/PriceIcon_03"},
};

// The icon of a unit value: the bicon's folder, colour, file name and version.
struct BiconRow {
    int unitValueType;
    std::string_view dir;
    std::string_view color;
    std::string_view fileName;
    std::string_view version;
};

inline constexpr BiconRow kUnitValueBicon[] = {
    {UnitValueType::HEALTH, "Maintenance", "green", "maintenance", "01"},
    {UnitValueType::HEALTHMAX, "Shield", "orange", "shield", "01"},
};

static_assert(hasUniqueKeys(kPriceKindIcon));

}  // namespace ih::paths
