/*
 * Holds the area interface's layout as two constant tables, one row per panel and one per button.
 * A row places its pivot at the offset from its anchor, with x to the right and y upwards, so
 * elements at the right or top edge have negative offsets. Row order matters for the panels: a
 * later one is drawn over an earlier one.
 */
#include "game/ui/UiScnAreaLayout.h"

namespace ih {

using L = UiScnAreaLayout;

namespace {
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kDark09{0.0f, 0.0f, 0.0f, 0.9f};
// A marker, not a real size: whoever creates the panel must replace it with the reference
// resolution.
constexpr glm::vec2 kRefRes{-1.0f, -1.0f};
}  // namespace

// The count is repeated in the header and must change with the rows: too many do not compile, too
// few leave blank, nameless rows at the end. Anchor and pivot may differ: pnlPlayerConsole hangs
// its left edge 150 units inside the right border and is 150 wide, so it ends flush with the
// screen.
const std::array<UiScnAreaLayout::PanelRow, 21> UiScnAreaLayout::arrPanels = {{
    {"pnlMenuMain", {0, 0}, {300, 450}, L::kCentre, L::kCentre, kClear, false},
    {"pnlQualityLevel", {-280, -120}, {190, 420}, L::kTopRight, L::kTopRight, kBlack, false},
    {"pnlLogMenu", {0, 0}, {300, 550}, L::kCentre, L::kCentre, kBlack, false},
    {"pnSceneInfo", {10, -160}, {150, 230}, L::kTopLeft, L::kTopLeft, kDark09, false},
    {"pnlLog_MyCar", {10, -200}, {150, 200}, L::kTopLeft, L::kTopLeft, kDark09, false},
    {"pnlLog_Vehicle", {10, -210}, {150, 200}, L::kTopLeft, L::kTopLeft, kDark09, false},
    {"pnlTestAds", {0, 0}, {300, 500}, L::kCentre, L::kCentre, kDark09, false},
    {"pnlDistrictInfo", {-350, 0}, {260, 35}, L::kTopRight, L::kTopRight, kClear, true},
    {"pnlPlayerPrice", {-240, 0}, {260, 32}, L::kTopRight, L::kTopRight, kClear, true},
    // The goal line under the amounts.
    {"pnlGoalInfo", {-240, -42}, {440, 28}, L::kTopRight, L::kTopRight, {0, 0, 0, 0.55f}, true},
    {"pnlPlayerConsole", {-150, 0}, {150, 200}, L::kBottomRight, L::kBottomLeft, kClear, true},
    {"pnlFightResult", {0, 0}, {680, 550}, L::kCentre, L::kCentre, kClear, false},
    {"pnlMiniMap_Small", {-2, -2}, {230, 230}, L::kTopRight, L::kTopRight, {0, 0, 0, 0.1f}, true},
    {"pnlMiniMap_Big", {0, 0}, kRefRes, L::kCentre, L::kCentre, {0.4f, 0.6f, 0.4f, 1}, false},
    {"pnlHelm", {270, 270}, {100, 100}, L::kBottomLeft, L::kTopRight, kClear, true},
    {"pnlMarket", {0, 0}, {650, 580}, L::kCentre, L::kCentre, kClear, false},
    {"pnlPortal", {0, 0}, {650, 480}, L::kCentre, L::kCentre, kClear, false},
    {"pnlMatchStarter", {0, 0}, {500, 630}, L::kCentre, L::kCentre, kClear, false},
    {"pnlMatchNotifier", {5, -165}, {150, 190}, L::kTopLeft, L::kTopLeft, {0, 0, 0, 0.8f}, false},
    // The settings page of the main menu.
    {"pnlSettings", {0, 0}, {500, 500}, L::kCentre, L::kCentre, kClear, false},
    // The goal card of a district's first opening, over the whole screen.
    {"pnlGoalCard", {0, 0}, {0, 0}, {0, 0}, L::kCentre, kClear, false},
}};

// Market and menu stack at the bottom left: with top right pivots at y 125 and 65 and a height of
// 45 they cover 80 to 125 and 20 to 65, leaving a gap of 15. "Market" is written as it stands,
// while "GNRLW_MENU" is looked up as a sentence code.
const std::array<UiScnAreaLayout::ButtonRow, 3> UiScnAreaLayout::arrButtons = {{
    {"btnMiniMap",
     {-190, -180},
     {60, 60},
     L::kTopRight,
     L::kTopRight,
     {1, 1, 1, 0.9f},
     true,
     "OpenBigMap",
     "",
     false,
     "",
     ""},
    {"btnMarket",
     {115, 125},
     {110, 45},
     L::kBottomLeft,
     L::kTopRight,
     {0.9f, 0.9f, 0.9f, 0.9f},
     false,
     "Back_02b",
     "Market",
     true,
     "Purchase",
     "purchase"},
    {"btnMenuMain",
     {115, 65},
     {110, 45},
     L::kBottomLeft,
     L::kTopRight,
     {0.9f, 0.9f, 0.9f, 0.9f},
     false,
     "Back_02b",
     "GNRLW_MENU",
     false,
     "Menu",
     "menu"},
}};

}  // namespace ih
