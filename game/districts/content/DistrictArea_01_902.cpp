// Test district 902: walls of every length in rows north of a short road, and a beehive
// south of it.
//
// Map data in world units; headings in degrees (90 faces east).

#include "game/districts/content/ContentNames.h"
#include "game/districts/content/DistrictContents.h"

namespace ih {

namespace {

using namespace content;

// The near and far corners mirror each other, so the map is 320 by 140 units around the origin.
// The x positions noted beside kRoads are counted from start: moving it from -90 to -80 would
// shift each of them by 10.
const T::Header kHeader{
    .borderA = {-160, -70},
    .borderB = {160, 70},
    .terrainCode = "7184551245",
    .setsWallScale = true,
    .hasCursors = true,
    .start = {-90, 0},
    .playerOffset = {-90, -1.7f},
    .playerStrength = 10155,
    .ammo = {-1, 40, 15, 2, 5},
    .myAmounts = {50, 0, 0},
    .enAmounts = {2500, 800, 0},
};

// Two full rows of fifteen columns, -7 to 7, and a single tile at column 0 of row -1. The third
// value cycles 1, 2, 3 along a row, and row 1 runs one step ahead of row 0 and is turned 90
// degrees, so tiles that touch across the two rows never match.
const T::Tile kTiles[] = {
    {-7, 0, 1, 0},   {-6, 0, 2, 0},  {-5, 0, 3, 0},  {-4, 0, 1, 0},  {-3, 0, 2, 0},  {-2, 0, 3, 0},
    {-1, 0, 1, 0},   {0, 0, 2, 0},   {1, 0, 3, 0},   {2, 0, 1, 0},   {3, 0, 2, 0},   {4, 0, 3, 0},
    {5, 0, 1, 0},    {6, 0, 2, 0},   {7, 0, 3, 0},   {-7, 1, 2, 90}, {-6, 1, 3, 90}, {-5, 1, 1, 90},
    {-4, 1, 2, 90},  {-3, 1, 3, 90}, {-2, 1, 1, 90}, {-1, 1, 2, 90}, {0, 1, 3, 90},  {1, 1, 1, 90},
    {2, 1, 2, 90},   {3, 1, 3, 90},  {4, 1, 1, 90},  {5, 1, 2, 90},  {6, 1, 3, 90},  {7, 1, 1, 90},
    {0, -1, 2, 180},
};

// Each entry moves the cursor along the named axis by a number of road steps of 7.62 units, so
// 5.75 is 43.8 and takes x from -90 to -46.2. Moves add up, so a change to one entry shifts those
// after it. The side roads must be undone before the main road goes on: -3 and -4 along z are
// answered by a MOVE of 7.
const T::Road kRoads[] = {
    {STRAIGHT, 'x', 0, 11},   // x -90, the start
    {CENTER, 'x', 5.75f, 1},  // -46.2
    {STRAIGHT, 'z', -3, 5},     {MOVE, 'z', 3, 0},      {STRAIGHT, 'x', 5.75f, 11},  // -2.4
    {CENTER, 'x', 5.75f, 1},                                                         // 41.4
    {STRAIGHT, 'z', -3, 5},     {STRAIGHT, 'z', -4, 3}, {MOVE, 'z', 7, 0},
    {STRAIGHT, 'x', 5.75f, 11},  // 85.3
    {CROSSWALK, 'x', 5.75f, 1},  // 129.1
};

// One wall of each length in rows 10 apart, then two walls along z at the small base height.
const T::Wall kWalls[] = {
    {.type = WALL, .x = 0, .z = 12, .width = 5, .rotY = 0},
    {.type = WALL, .x = 0, .z = 22, .width = 10, .rotY = 0},
    {.type = WALL, .x = 0, .z = 32, .width = 20, .rotY = 0},
    {.type = WALL, .x = 0, .z = 42, .width = 40, .rotY = 0},
    {.type = WALL, .x = 0, .z = 52, .width = 80, .rotY = 0},
    {.type = WALL, .x = 100, .z = -30, .width = 20, .rotY = 90, .base = T::LOW},
    {.type = WALL, .x = -145, .z = 0, .width = 80, .rotY = 90, .base = T::LOW},
};

const T::Tree kTrees[] = {{-60, -30, 1.0f}, {120, 40, 0.8f}};

// The same four rows stand in district 932. Each file keeps its own copy in its unnamed namespace,
// so a change here leaves the other hive as it is.
const T::MissionPoint kHivePoints[] = {
    {U::DRONE_04, -3, 0, -1, 3, 5, 3},
    {U::DRONE_03, -2, -2, -1, 2, 2, 3},
    {U::LAUNCHER_01, -3, 4, 1, 1, 1, 0},
    {U::LAUNCHER_01, -3, -4, 1, 1, 1, 0},
};
const T::Board kHiveBoard{8, {0.85f, 0.7f, 0.1f}};
// The hive lies south of the road, which runs along z 0. The board is passed by address, so
// kHiveBoard has to stay a namespace-level object that lives as long as this table.
const T::MissionLine kMissionLines[] = {
    {.type = MissionLineType::HIVE,
     .x = -20,
     .z = -40,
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
     .board = &kHiveBoard},
};

}  // namespace

// Defined outside the unnamed namespace because DistrictContents.cpp takes its address. The
// designators must keep the order in which the members are declared, and tables left out, such as
// units, fall back to their defaults.
const ContentTables::Content DistrictContents::DistrictArea_01_902{
    .header = kHeader,
    .layout = {.tiles = kTiles,
               .roads = kRoads,
               .walls = kWalls,
               .trees = kTrees,
               .missionLines = kMissionLines},
};

}  // namespace ih
