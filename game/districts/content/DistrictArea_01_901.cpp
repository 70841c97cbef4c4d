// Test district 901: a beehive mission on an open square, one launcher beside it.
//
// Map data in world units; headings in degrees (90 faces east).

#include "game/districts/content/ContentNames.h"
#include "game/districts/content/DistrictContents.h"

namespace ih {

namespace {

using namespace content;

const T::Header kHeader{
    .borderA = {-210, -210},
    .borderB = {210, 210},
    .terrainCode = "2884351296",
    .setsWallScale = false,
    .hasCursors = false,
    .start = {0, 0},
    .playerOffset = {-25, -1.7f},
    .playerStrength = 1000,
    .ammo = {-1, 70, 30, 2, 5},
    .myAmounts = {550, 100, 2},
    .enAmounts = {2500, 800, 0},
};

// The square: five columns by three rows of stained ground.
const T::Tile kTiles[] = {
    {-2, -1, 1, 0}, {-1, -1, 2, 0}, {0, -1, 3, 0},  {1, -1, 1, 0}, {2, -1, 2, 0},
    {-2, 0, 3, 0},  {-1, 0, 1, 90}, {0, 0, 2, 0},   {1, 0, 3, 90}, {2, 0, 1, 0},
    {-2, 1, 2, 0},  {-1, 1, 3, 0},  {0, 1, 1, 180}, {1, 1, 2, 0},  {2, 1, 3, 0},
};

const T::Tree kTrees[] = {
    {-40, 30, 1.0f}, {-35, -35, 0.8f}, {35, 40, 1.2f}, {40, -30, 0.9f, 1}, {0, 45, 0.7f},
};

const T::Unit kUnits[] = {{U::LAUNCHER_03, 20, 10, 270}};

const T::MissionPoint kHivePoints[] = {
    {U::DRONE_03, -5, 4, -1, 3, 5, 3},
    {U::LAUNCHER_01, -5, 4, -1, 2, 5, 3},
    {U::DRONE_04, -5, -4, -1, 5, 5, 3},
    {U::DRONE_04, -5, 4, -1, 5, 5, 3},
};
const T::MissionLine kMissionLines[] = {
    {.type = MissionLineType::HIVE,
     .x = 0,
     .z = 0,
     .radius = 2,
     .centreKind = U::HIVE_01,
     .isDecide = true,
     .isAutoAttack = true,
     .isShowRange = true,
     .isShowDesc = true,
     .isContinuous = true,
     .genTot = 80,
     .invPause = 40,
     .reward = {0, 0, 1},
     .points = kHivePoints},
};

// In developer mode computer vehicles wait to be given targets.
const T::DeveloperStart kDeveloper{.canAutoTarget = false};

}  // namespace

const ContentTables::Content DistrictContents::DistrictArea_01_901{
    .header = kHeader,
    .layout = {.tiles = kTiles, .trees = kTrees, .units = kUnits, .missionLines = kMissionLines},
    .developer = &kDeveloper,
};

}  // namespace ih
