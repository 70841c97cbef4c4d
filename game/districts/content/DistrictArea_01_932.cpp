// Test district 932 (the developer's district): a short road with packs, launchers, a car
// service and a beehive mission north of it.
//
// Map data in world units; headings in degrees (90 faces east).

#include "game/districts/content/ContentNames.h"
#include "game/districts/content/DistrictContents.h"

namespace ih {

namespace {

using namespace content;

// The map reaches 250 units east of the origin but only 30 west, because the road and the units
// run east from the start. The last launcher stands at x 240 and the last tree at 245, so the east
// border has little room to move in.
const T::Header kHeader{
    .borderA = {-30, -250},
    .borderB = {250, 250},
    .terrainCode = "2787358927",
    .setsWallScale = true,
    .hasCursors = true,
    .start = {0, 0},
    .playerOffset = {0, -1.7f},
    .playerStrength = 900000,
    .ammo = {-1, 400, 250, 2, 5},
    .myAmounts = {50, 0, 0},
    .enAmounts = {2500, 800, 100},
};

const T::GroundLine kGroundLines[] = {{1, -10, 10, 0, "x"}};

const T::Road kRoads[] = {
    {STRAIGHT, 'x', 5.5f, 11},   // x 41.9, starting at the cursor
    {CROSSWALK, 'x', 5.75f, 1},  // 85.7
    {STRAIGHT, 'x', 5.75f, 11},  // 129.5
    {CENTER, 'x', 5.75f, 1},     // 173.4
    {STRAIGHT, 'z', 3, 5},       // the hive road north
};

const T::Sign kSigns[] = {{AHEAD, 20, -7, 270, 0}, {MAX30, 150, 7, 270, 90}};

const T::LightPair kLights[] = {{40, 0}};

const T::Tree kTrees[] = {
    {-20, 30, 1.0f},    {-15, -40, 0.8f},   {20, 60, 1.2f},   {40, -60, 0.9f}, {80, 80, 0.7f},
    {100, -70, 1.1f},   {130, 70, 0.6f, 1}, {150, -90, 1.0f}, {190, 90, 1.3f}, {210, -80, 0.8f},
    {230, 60, 0.9f, 3}, {240, -30, 1.2f},   {245, 120, 0.7f},
};

// Headings turn the launchers towards the road at z 0: 250 at z 15, 290 at z -15, and more sharply
// further out, 200 at z 60 and 320 at z -60. Only the last entry, on the road's line at the east
// end, sets the closing flag.
const T::Unit kUnits[] = {
    {U::LAUNCHER_01, 30, 15, 250},   {U::LAUNCHER_02, 45, -15, 290},
    {U::LAUNCHER_01, 60, 15, 250},   {U::LAUNCHER_01, 90, -15, 290},
    {U::LAUNCHER_03, 100, -30, 270}, {U::LAUNCHER_02, 110, 15, 250},
    {U::LAUNCHER_01, 150, -15, 290}, {U::LAUNCHER_02, 160, 20, 250},
    {U::LAUNCHER_03, 180, -30, 270}, {U::LAUNCHER_04, 190, 60, 200},
    {U::LAUNCHER_04, 200, -60, 320}, {U::LAUNCHER_05, 200, 20, 270},
    {U::LAUNCHER_05, 210, -20, 270}, {U::LAUNCHER_05, 220, 40, 250},
    {U::LAUNCHER_05, 230, -40, 290}, {U::LAUNCHER_05, 240, 0, 270, true},
};

// Here the count comes before the position, unlike in kUnits: the first row is 3 units at (70,
// 50). The three packs add 21 units in all.
const T::Pack kPacks[] = {
    {U::DRONE_03, 3, 70, 50},
    {U::DRONE_04, 8, 140, -50},
    {U::DRONE_04, 10, 200, 80},
};

// The first two values are offsets from the event's position, so around (60, -25) the gifts land
// at (60, -19), (54, -25) and (60, -31).
const T::Gift kGifts[] = {
    {0, 6, 400},
    {-6, 0, 0, AmmoKind::MISSILE_04, 6},
    {0, -6, 0, AmmoKind::MISSILE_05, 5},
};
const T::GiftEvent kGiftEvents[] = {{.x = 60, .z = -25, .buildingRotY = 0, .gifts = kGifts}};

// These rows and the board below equal those of district 902 but are separate copies, so tuning
// one hive does not change the other.
const T::MissionPoint kHivePoints[] = {
    {U::DRONE_04, -3, 0, -1, 3, 5, 3},
    {U::DRONE_03, -2, -2, -1, 2, 2, 3},
    {U::LAUNCHER_01, -3, 4, 1, 1, 1, 0},
    {U::LAUNCHER_01, -3, -4, 1, 1, 1, 0},
};
const T::Board kHiveBoard{8, {0.85f, 0.7f, 0.1f}};
const T::Indicator kHiveIndicator{70, 30, {25, 75}, {-60, -35}};
// Board and indicator are passed by address and must therefore outlive this table, as
// namespace-level constants do.
const T::MissionLine kMissionLines[] = {
    {.type = MissionLineType::HIVE,
     .x = 120,
     .z = 60,
     .radius = 40,
     .centreKind = U::HIVE_01,
     .isDecide = true,
     .isAutoAttack = true,
     .isShowRange = true,
     .isShowDesc = true,
     .isContinuous = true,
     .genTot = 15,
     .invPause = 60,
     .reward = {0, 0, 1},
     .points = kHivePoints,
     .board = &kHiveBoard,
     .indicator = &kHiveIndicator},
};

}  // namespace

// Tiles, walls and matches are left out and stay at their defaults. The designators have to keep
// the declaration order, with groundLines ahead of roads.
const ContentTables::Content DistrictContents::DistrictArea_01_932{
    .header = kHeader,
    .layout = {.groundLines = kGroundLines,
               .roads = kRoads,
               .signs = kSigns,
               .lights = kLights,
               .trees = kTrees,
               .units = kUnits,
               .packs = kPacks,
               .giftEvents = kGiftEvents,
               .missionLines = kMissionLines},
};

}  // namespace ih
