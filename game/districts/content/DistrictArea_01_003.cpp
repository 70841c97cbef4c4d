// District 3, "Timbuktu": a road east with four crossroads. South of the road lies the
// walled hive of Region-A, north of it the walled post of Region-B with the launcher the
// enemy defends, and the last crossroads leads north into the Gorge, where the district's
// deciding launcher waits at the dead end. A patrol drone drives the main road.
//
// Map data in world units (x grows east along the route, z is across it); headings in
// degrees (90 faces east, 0 north, 180 south, 270 west).

#include "game/districts/content/ContentNames.h"
#include "game/districts/content/DistrictContents.h"

namespace ih {

namespace {

using namespace content;

const T::Header kHeader{
    .borderA = {-50, -110},
    .borderB = {400, 110},
    .terrainCode = "9136262418",
    .setsWallScale = true,
    .hasCursors = true,
    .start = {0, 0},
    .playerOffset = {0, -1.3f},
    .playerStrength = 3000,
    .ammo = {-1, 15, 3, 2, 5},
    .myAmounts = {50, 0, 0},
    .enAmounts = {2500, 800, 0},
};

// Ground tiles by sector (column x, row z), stain and rotation: the road's row, the rows
// either side of it, then the ground of Region-A, Region-B and the Gorge.
const T::Tile kTiles[] = {
    {-2, 0, 1, 0},    {-1, 0, 2, 90},   {0, 0, 3, 0},     {1, 0, 1, 180},  {2, 0, 2, 0},
    {3, 0, 3, 270},   {4, 0, 1, 0},     {5, 0, 2, 90},    {6, 0, 3, 0},    {7, 0, 1, 180},
    {8, 0, 2, 0},     {9, 0, 3, 270},   {10, 0, 1, 0},    {11, 0, 2, 90},  {12, 0, 3, 0},
    {13, 0, 1, 180},  {14, 0, 2, 0},    {15, 0, 3, 270},  {16, 0, 1, 0},   {17, 0, 2, 90},
    {18, 0, 3, 0},    {19, 0, 1, 180},  {0, 1, 2, 0},     {1, 1, 3, 90},   {2, 1, 1, 0},
    {3, 1, 2, 180},   {4, 1, 3, 0},     {5, 1, 1, 270},   {6, 1, 2, 0},    {7, 1, 3, 90},
    {8, 1, 1, 0},     {9, 1, 2, 180},   {10, 1, 3, 0},    {11, 1, 1, 270}, {12, 1, 2, 0},
    {13, 1, 3, 90},   {14, 1, 1, 0},    {15, 1, 2, 180},  {16, 1, 3, 0},   {17, 1, 1, 270},
    {0, -1, 3, 0},    {1, -1, 1, 90},   {2, -1, 2, 0},    {3, -1, 3, 180}, {4, -1, 1, 0},
    {5, -1, 2, 270},  {6, -1, 3, 0},    {7, -1, 1, 90},   {8, -1, 2, 0},   {9, -1, 3, 180},
    {10, -1, 1, 0},   {11, -1, 2, 270}, {12, -1, 3, 0},   {13, -1, 1, 90}, {14, -1, 2, 0},
    {15, -1, 3, 180}, {16, -1, 1, 0},   {17, -1, 2, 270}, {3, -3, 1, 0},   {4, -3, 2, 90},
    {5, -3, 3, 0},    {6, -3, 1, 180},  {7, -3, 2, 0},    {7, 3, 3, 0},    {8, 3, 1, 90},
    {9, 3, 2, 0},     {10, 3, 3, 180},  {11, 3, 1, 0},    {14, 3, 2, 0},   {15, 3, 3, 90},
    {16, 3, 1, 0},    {17, 3, 2, 180},
};

// The road from the start east; every joint is a crossroads. A side road of four pieces
// runs 3, 4, 3 and 2.5 steps out from the main road.
const T::Road kRoads[] = {
    {STRAIGHT, 'x', 0, 11},   // x 0, the start
    {CENTER, 'x', 5.75f, 1},  // 43.8: first crossroads
    {STRAIGHT, 'z', 3, 5},      {STRAIGHT, 'z', 4, 3},
    {STRAIGHT, 'z', 3, 3},      {STRAIGHT, 'z', 2.5f, 2},
    {MOVE, 'z', -12.5f, 0},     {STRAIGHT, 'z', -3, 5},
    {STRAIGHT, 'z', -4, 3},     {STRAIGHT, 'z', -3, 3},
    {STRAIGHT, 'z', -2.5f, 2},  {MOVE, 'z', 12.5f, 0},
    {STRAIGHT, 'x', 5.75f, 11},  // 87.6
    {CENTER, 'x', 5.75f, 1},     // 131.4: second crossroads
    {STRAIGHT, 'z', 3, 5},      {STRAIGHT, 'z', 4, 3},
    {STRAIGHT, 'z', 3, 3},      {STRAIGHT, 'z', 2.5f, 2},
    {MOVE, 'z', -12.5f, 0},     {STRAIGHT, 'z', -3, 5},
    {STRAIGHT, 'z', -4, 3},     {STRAIGHT, 'z', -3, 3},
    {STRAIGHT, 'z', -2.5f, 2},  {MOVE, 'z', 12.5f, 0},
    {STRAIGHT, 'x', 5.75f, 11},  // 175.3
    {CENTER, 'x', 5.75f, 1},     // 219.1: third crossroads
    {STRAIGHT, 'z', 3, 5},      {STRAIGHT, 'z', 4, 3},
    {STRAIGHT, 'z', 3, 3},      {STRAIGHT, 'z', 2.5f, 2},
    {MOVE, 'z', -12.5f, 0},     {STRAIGHT, 'z', -3, 5},
    {STRAIGHT, 'z', -4, 3},     {STRAIGHT, 'z', -3, 3},
    {MOVE, 'z', 10, 0},         {STRAIGHT, 'x', 5.75f, 11},  // 262.9
    {CENTER, 'x', 5.75f, 1},                                 // 306.7: the Gorge road north
    {STRAIGHT, 'z', 3, 5},      {STRAIGHT, 'z', 4, 3},
    {STRAIGHT, 'z', 3, 3},      {STRAIGHT, 'z', 2.5f, 2},
    {MOVE, 'z', -12.5f, 0},     {STRAIGHT, 'x', 5.75f, 11},  // 350.5: the end of the road
};

const T::Wall kWalls[] = {
    // Walls either side of the start.
    {.type = WALL, .x = 0, .z = 45, .width = 40, .rotY = 0},
    {.type = WALL, .x = 0, .z = -45, .width = 40, .rotY = 0},
    // Region-A: the hive compound, entered through a gap in its north side.
    {.type = WALL, .x = 72, .z = -35, .width = 10, .rotY = 0},
    {.type = WALL, .x = 108, .z = -35, .width = 10, .rotY = 0},
    {.type = WALL, .x = 90, .z = -90, .width = 40, .rotY = 0, .base = T::LOW},
    {.type = WALL, .x = 60, .z = -62.5f, .width = 40, .rotY = 90},
    {.type = WALL, .x = 120, .z = -62.5f, .width = 40, .rotY = 90},
    {.type = POST, .x = 60, .z = -35, .width = 1, .rotY = 0},
    {.type = POST, .x = 120, .z = -35, .width = 1, .rotY = 0},
    {.type = POST, .x = 60, .z = -90, .width = 1, .rotY = 0, .collider = false},
    {.type = POST, .x = 120, .z = -90, .width = 1, .rotY = 0, .collider = false},
    // Region-B: the defended post, entered through a gap in its south side.
    {.type = WALL, .x = 160, .z = 35, .width = 10, .rotY = 0},
    {.type = WALL, .x = 190, .z = 35, .width = 10, .rotY = 0},
    {.type = WALL, .x = 175, .z = 90, .width = 40, .rotY = 0, .base = T::LOW},
    {.type = WALL, .x = 150, .z = 62.5f, .width = 40, .rotY = 90},
    {.type = WALL, .x = 200, .z = 62.5f, .width = 40, .rotY = 90},
    {.type = POST, .x = 150, .z = 35, .width = 1, .rotY = 0},
    {.type = POST, .x = 200, .z = 35, .width = 1, .rotY = 0},
    {.type = POST, .x = 150, .z = 90, .width = 1, .rotY = 0, .collider = false},
    {.type = POST, .x = 200, .z = 90, .width = 1, .rotY = 0, .collider = false},
    // Posts by the second energy match.
    {.type = POST, .x = 185, .z = -20, .width = 1, .rotY = 0, .collider = false},
    {.type = POST, .x = 205, .z = -20, .width = 1, .rotY = 0, .collider = false},
    // Between the third crossroads and the Gorge.
    {.type = WALL, .x = 250, .z = 35, .width = 20, .rotY = 90},
    {.type = WALL, .x = 250, .z = -35, .width = 20, .rotY = 90},
    // The third hive's pocket between two long walls.
    {.type = WALL, .x = 265, .z = -70, .width = 40, .rotY = 0},
    {.type = WALL, .x = 250, .z = -100, .width = 80, .rotY = 0, .base = T::LOW},
    // The Gorge: walls along its road, closed at the north end, wings at its mouth.
    {.type = WALL, .x = 292, .z = 50, .width = 40, .rotY = 90},
    {.type = WALL, .x = 321, .z = 50, .width = 40, .rotY = 90},
    {.type = WALL, .x = 292, .z = 94, .width = 20, .rotY = 90},
    {.type = WALL, .x = 321, .z = 94, .width = 20, .rotY = 90},
    {.type = WALL, .x = 306.5f, .z = 108, .width = 20, .rotY = 0},
    {.type = POST, .x = 292, .z = 108, .width = 1, .rotY = 0},
    {.type = POST, .x = 321, .z = 108, .width = 1, .rotY = 0},
    {.type = WALL, .x = 284, .z = 20, .width = 10, .rotY = 0},
    {.type = WALL, .x = 329, .z = 20, .width = 10, .rotY = 0},
    // Cover at the east end.
    {.type = WALL, .x = 370, .z = 30, .width = 20, .rotY = 90},
    {.type = WALL, .x = 370, .z = -30, .width = 20, .rotY = 90},
    {.type = WALL, .x = 385, .z = 60, .width = 10, .rotY = 0, .base = T::LOW},
    {.type = WALL, .x = 385, .z = -60, .width = 10, .rotY = 0, .base = T::LOW},
};

const T::Sign kSigns[] = {
    {AHEAD, 10, -7, 270, 0},
    {MAX30, 150, 7, 270, 90},
    {AHEAD, 290, -7, 180, 0},
};

const T::LightPair kLights[] = {{90, 0}};

const T::Tree kTrees[] = {
    {-40, 25, 1.0f},    {-35, -70, 0.9f},    {-20, 80, 1.2f},  {20, -90, 0.8f},  {30, 70, 1.1f, 1},
    {70, 60, 0.7f},     {95, 90, 1.0f},      {80, -20, 0.6f},  {110, 70, 1.3f},  {140, -100, 0.9f},
    {165, -60, 1.2f},   {170, 100, 0.8f, 3}, {180, 20, 0.7f},  {210, 100, 1.0f}, {200, -80, 0.9f},
    {240, 80, 1.1f},    {265, 60, 0.6f},     {270, -20, 1.2f}, {330, -40, 0.8f}, {340, -90, 1.0f},
    {345, 70, 0.9f, 1}, {355, 100, 1.3f},    {380, -85, 0.7f}, {390, 85, 1.0f},  {395, 10, 0.8f},
    {395, -20, 1.1f},
};

const T::Unit kUnits[] = {
    // The start and the first crossroads.
    {U::LAUNCHER_01, -20, 20, 240},
    {U::LAUNCHER_01, -20, -20, 300},
    {U::LAUNCHER_02, 25, 25, 250},
    {U::DRONE_04, 30, 15, 270},
    {U::LAUNCHER_01, 60, 25, 250},
    {U::LAUNCHER_02, 70, -20, 290},
    {U::DRONE_04, 80, 15, 270},
    // Outside Region-A and Region-B.
    {U::LAUNCHER_01, 115, 20, 270},
    {U::LAUNCHER_01, 110, -25, 300},
    {U::DRONE_03, 120, -12, 270},
    {U::DRONE_04, 140, 18, 270},
    {U::LAUNCHER_01, 150, -25, 270},
    {U::LAUNCHER_02, 160, -30, 300},
    {U::DRONE_04, 190, -15, 270},
    {U::LAUNCHER_01, 205, 25, 250},
    {U::DRONE_04, 230, -20, 270},
    {U::LAUNCHER_02, 240, 20, 250},
    {U::LAUNCHER_01, 260, -15, 270},
    {U::DRONE_04, 280, 12, 270},
    // The Gorge: the dead end holds the deciding launcher.
    {U::LAUNCHER_02, 298, 50, 180},
    {U::LAUNCHER_02, 316, 40, 180},
    {U::LAUNCHER_02, 316, 60, 180},
    {U::LAUNCHER_03, 298, 70, 180},
    {U::LAUNCHER_04, 298, 90, 180},
    {U::LAUNCHER_04, 315, 100, 180, true},
    // East of the Gorge.
    {U::DRONE_04, 320, -12, 270},
    {U::LAUNCHER_02, 330, -20, 300},
    {U::LAUNCHER_01, 340, 35, 240},
    {U::DRONE_04, 365, 12, 270},
    {U::LAUNCHER_01, 375, -10, 270},
    {U::LAUNCHER_02, 385, 25, 250},
};

// Along the route, on the main road so that driving it reaches each one: the start, the
// second crossroads (a revived car faces down toward Region-A), past it (facing Region-B), the
// third crossroads, toward the Gorge, and north into it.
const T::Revive kRevives[] = {
    {0, 0, 10, 90},   {131, 0, 10, 135}, {175, 0, 10, 0},
    {219, 0, 10, 90}, {262, 0, 10, 45},  {306, 30, 10, 0},
};

const T::Region kRegions[] = {
    {90, -62, "REGION_NM_3_A"},
    {175, 62, "REGION_NM_3_B"},
    {306.5f, 80, "REGION_NM_3_C"},
};

const T::Gift kGifts1[] = {{0, 6, 200}, {-6, 0, 0, M04, 5}, {0, -6, 0, M05, 3}};
const T::Gift kGifts2[] = {{0, -6, 200}, {-6, 0, 0, M04, 6}, {0, 6, 0, M05, 4}};
const T::Gift kGifts3[] = {{0, -6, 200}, {-6, 0, 200}, {0, 6, 0, M05, 5}};
const T::GiftEvent kGiftEvents[] = {
    {.x = 20, .z = -25, .buildingRotY = 0, .gifts = kGifts1},
    {.x = 240, .z = 60, .buildingRotY = 270, .gifts = kGifts2},
    {.x = 350, .z = 45, .buildingRotY = 180, .gifts = kGifts3},
};

const T::MatchUnits kMatchUnitsSmall[] = {{U::DRONE_03, 1}, {U::DRONE_04, 3}};
const T::MatchUnits kMatchUnitsLarge[] = {
    {U::DRONE_03, 2},
    {U::DRONE_04, 4},
    {U::LAUNCHER_01, 2},
};
const T::Match kMatches[] = {
    {.x = 95,
     .z = 30,
     .playerStart = {-5, 0, 5},
     .playerRotY = 130,
     .invMatch = 30,
     .reward = {150, 1, 0},
     .reqHealthMax = 500,
     .signDz = 0,
     .signRotY = 310,
     .units = kMatchUnitsSmall},
    {.x = 195,
     .z = -45,
     .playerStart = {-10, 0, -10},
     .playerRotY = 140,
     .invMatch = 40,
     .reward = {200, 1, 0},
     .reqHealthMax = 1500,
     .signDz = -8,
     .signRotY = 260,
     .units = kMatchUnitsLarge},
    {.x = 350,
     .z = -50,
     .playerStart = {-5, 0, -10},
     .playerRotY = 140,
     .invMatch = 40,
     .reward = {200, 1, 0},
     .reqHealthMax = 1500,
     .signDz = -8,
     .signRotY = 190,
     .units = kMatchUnitsLarge},
};

const T::MissionPoint kHivePoints[] = {
    {U::DRONE_04, -3, 0, -1, 3, 5, 3},
    {U::DRONE_03, -2, -2, -1, 1, 2, 3},
};
const T::MissionPoint kDefendPoints[] = {{U::DRONE_04, 0, -8, -1, 2, 10, 3}};
const T::MissionLine kMissionLines[] = {
    {.type = MissionLineType::HIVE,
     .x = 90,
     .z = -65,
     .radius = 40,
     .centreKind = U::HIVE_01,
     .isDecide = true,
     .isAutoAttack = true,
     .isShowRange = true,
     .isShowDesc = true,
     .isContinuous = true,
     .genTot = 10,
     .invPause = 60,
     .reward = {0, 0, 1},
     .points = kHivePoints},
    {.type = MissionLineType::DEFEND_UNIT,
     .x = 175,
     .z = 60,
     .radius = 38,
     .centreKind = U::LAUNCHER_05,
     .isDecide = true,
     .isAutoAttack = true,
     .isShowRange = false,
     .isShowDesc = false,
     .isContinuous = false,
     .genTot = 30,
     .invPause = 40,
     .reward = {0, 0, 0},
     .points = kDefendPoints,
     .padCentreUnit = {10, 0, -15},
     .centreSearchRadius = 25},
    {.type = MissionLineType::HIVE,
     .x = 265,
     .z = -85,
     .radius = 40,
     .centreKind = U::HIVE_01,
     .isDecide = true,
     .isAutoAttack = true,
     .isShowRange = true,
     .isShowDesc = true,
     .isContinuous = true,
     .genTot = 10,
     .invPause = 60,
     .reward = {0, 0, 1},
     .points = kHivePoints},
};

// The patrol drives the main road between the first and the last crossroads.
const glm::vec3 kPatrolCorners[] = {{43.8f, 0, -2}, {175.3f, 0, -2}, {306.7f, 0, -2}};

const T::Patrol kPatrols[] = {{.type = PatrolType::ROAD,
                               .kind = U::DRONE_01,
                               .centre = {0, 0, 0},
                               .radius = 150,
                               .price = {100, 0, 1},
                               .corners = kPatrolCorners}};

// Developer portals: one near the start, one past the first crossroads.
const glm::vec3 kPortals[] = {{18, 0, 7}, {55, 0, 7}};

}  // namespace

const ContentTables::Content DistrictContents::DistrictArea_01_003{
    .header = kHeader,
    .layout = {.tiles = kTiles,
               .roads = kRoads,
               .walls = kWalls,
               .signs = kSigns,
               .lights = kLights,
               .trees = kTrees,
               .units = kUnits,
               .revives = kRevives,
               .regions = kRegions,
               .giftEvents = kGiftEvents,
               .matches = kMatches,
               .missionLines = kMissionLines,
               .patrols = kPatrols},
    .takesDeveloperStrength = true,
    .developerPortals = {.positions = kPortals, .kind = U::PORTAL_01, .rotY = 225},
};

}  // namespace ih
