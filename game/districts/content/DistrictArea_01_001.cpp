// District 1, "Anatolia": a long road from the west gate to the hill fort at the east end.
// Stops along the route: the first car service, the south energy match, the wall gate, the
// Great Hive north of the second crossroads (its billboard stands by the south side road,
// next to the second car service), the second energy match, two more car services and the
// walled fort holding the district's one deciding launcher.
//
// Everything below is map data in world units (x grows east along the route, z is across
// it); headings are degrees (90 faces east, 0 north, 180 south, 270 west).

#include "game/districts/DistrictRules.h"
#include "game/districts/content/ContentNames.h"
#include "game/districts/content/DistrictContents.h"

namespace ih {

namespace {

using namespace content;

const T::Header kHeader{
    .borderA = {-250, -70},
    .borderB = {500, 70},
    .terrainCode = "9854381234",
    .setsWallScale = true,
    .hasCursors = true,
    .start = {-200, 0},
    .playerOffset = {-200, -1.7f},
    .playerStrength = 7000,
    .ammo = {-1, 40, 15, 0, 0},
    .myAmounts = {300, 2, 1},
    .enAmounts = {2500, 800, 100},
};

// Stained ground along the route: start stain, from, to, fixed index, direction.
const T::GroundLine kGroundLines[] = {
    {1, -15, 10, 0, "x"}, {1, -2, 0, 10, "z"},  {1, 11, 23, -2, "x"},
    {2, -1, 3, 13, "z"},  {1, -1, 10, 23, "z"},
};
const T::Tile kTiles[] = {
    {.x = 17, .z = -1, .stain = 1, .rotY = 0},
    {.x = 18, .z = -1, .stain = 2, .rotY = 0},
};

// The road behind the start, walking the road cursor west.
const T::Road kRoadsBehind[] = {
    {CROSSWALK, 'x', -5.75f, 1},
    {STRAIGHT, 'x', -5.75f, 11},
    {CROSSWALK, 'x', -5.75f, 1},
    {STRAIGHT, 'x', -5.75f, 11},
};

// The road from the start (x -200) east. A straight piece is 11 steps long, crosswalks and
// crossroads 1; side roads at the three crossroads run north and south.
const T::Road kRoads[] = {
    {STRAIGHT, 'x', 0, 11},      // x -200, the start
    {CROSSWALK, 'x', 5.75f, 1},  // -156.2
    {STRAIGHT, 'x', 5.75f, 11},  // -112.4
    {CENTER, 'x', 5.75f, 1},     // -68.6: first crossroads
    {STRAIGHT, 'z', 3, 5},      {STRAIGHT, 'z', 4, 3},  {MOVE, 'z', -7, 0},
    {STRAIGHT, 'z', -3, 5},     {STRAIGHT, 'z', -4, 3}, {MOVE, 'z', 7, 0},
    {STRAIGHT, 'x', 5.75f, 11},  // -24.7
    {CROSSWALK, 'x', 5.75f, 1},  // 19.1: the wall gate
    {STRAIGHT, 'x', 5.75f, 11},  // 62.9
    {CENTER, 'x', 5.75f, 1},     // 106.7: second crossroads, the hive road north
    {STRAIGHT, 'z', 3, 5},      {STRAIGHT, 'z', 4, 3},  {MOVE, 'z', -7, 0},
    {STRAIGHT, 'z', -3, 5},     {STRAIGHT, 'z', -4, 3}, {MOVE, 'z', 7, 0},
    {STRAIGHT, 'x', 5.75f, 11},  // 150.5
    {CROSSWALK, 'x', 5.75f, 1},  // 194.3
    {STRAIGHT, 'x', 5.75f, 11},  // 238.2
    {CENTER, 'x', 5.75f, 1},     // 282.0: third crossroads
    {STRAIGHT, 'z', 3, 5},      {STRAIGHT, 'z', 4, 3},  {MOVE, 'z', -7, 0},
    {STRAIGHT, 'z', -3, 5},     {MOVE, 'z', 3, 0},      {STRAIGHT, 'x', 5.75f, 11},  // 325.8
    {CROSSWALK, 'x', 5.75f, 1},                                                      // 369.6
    {STRAIGHT, 'x', 5.75f, 11},                                                      // 413.4
    {CROSSWALK, 'x', 5.75f, 1},  // 457.2: the end of the road, below the fort
};

const T::Wall kWalls[] = {
    // A short screen behind the first car service.
    {.type = WALL, .x = -140, .z = -24, .width = 10, .rotY = 0, .base = T::LOW_PLUS},
    // The wall gate: two walls across the route, the road passes between them.
    {.type = WALL, .x = 30, .z = 25, .width = 20, .rotY = 90},
    {.type = WALL, .x = 30, .z = -25, .width = 20, .rotY = 90},
    // Long walls lining the road past the middle crosswalk.
    {.type = WALL, .x = 220, .z = 22, .width = 40, .rotY = 0, .base = T::LOW},
    {.type = WALL, .x = 220, .z = -22, .width = 40, .rotY = 0, .base = T::LOW},
    // The fort: open to the south, where the road ends.
    {.type = WALL, .x = 470, .z = 62, .width = 20, .rotY = 0},
    {.type = WALL, .x = 455, .z = 46, .width = 20, .rotY = 90},
    {.type = WALL, .x = 485, .z = 46, .width = 20, .rotY = 90},
    {.type = POST, .x = 455, .z = 62, .width = 1, .rotY = 0},
    {.type = POST, .x = 485, .z = 62, .width = 1, .rotY = 0, .collider = false},
};

const T::Sign kSigns[] = {
    {AHEAD, -185, -7, 270, 0}, {MAX30, -100, 7, 270, 0}, {AHEAD, -20, -7, 270, 90},
    {MAX30, 90, 7, 270, 0},    {AHEAD, 170, -7, 180, 0}, {MAX30, 300, 7, 270, 270},
    {AHEAD, 440, -7, 270, 90},
};

const T::LightPair kLights[] = {{-130, 0}, {-40, 0}, {60, 0}, {240, 0}, {400, 0}};

const T::Tree kTrees[] = {
    {-235, 25, 1.0f},  {-228, -35, 0.8f}, {-190, 45, 1.2f}, {-175, -50, 0.9f}, {-125, 40, 1.1f, 1},
    {-100, -45, 0.7f}, {-40, 55, 1.0f},   {-55, -60, 1.3f}, {5, 55, 0.9f},     {15, -55, 0.6f, 3},
    {50, 60, 1.2f},    {65, -50, 0.8f},   {125, -60, 1.0f}, {175, 60, 0.9f},   {205, -55, 1.1f},
    {230, 45, 0.7f},   {265, -15, 0.8f},  {310, 60, 1.0f},  {350, -60, 1.2f},  {365, 55, 0.9f, 1},
    {390, -55, 0.6f},  {430, -50, 1.3f},  {460, -40, 0.8f}, {490, -20, 1.0f},  {495, 10, 0.7f},
};

const T::Unit kUnits[] = {
    // First car service and the first crossroads.
    {U::DRONE_03, -150, 15, 270},
    {U::DRONE_04, -120, -15, 270},
    {U::DRONE_04, -110, 18, 270},
    {U::LAUNCHER_01, -95, 25, 270},
    {U::DRONE_04, -50, -20, 270},
    {U::DRONE_03, -40, 20, 270},
    {U::LAUNCHER_01, -20, -30, 300},
    // The wall gate.
    {U::LAUNCHER_03, -15, 35, 250},
    {U::DRONE_04, -10, 18, 270},
    {U::LAUNCHER_02, 5, -25, 270},
    {U::LAUNCHER_01, 40, 30, 240},
    {U::LAUNCHER_02, 45, -25, 270},
    {U::DRONE_03, 60, -18, 270},
    {U::DRONE_04, 75, 20, 270},
    // Around the Great Hive.
    {U::LAUNCHER_02, 95, -30, 270},
    {U::DRONE_04, 120, -15, 270},
    {U::LAUNCHER_01, 130, 20, 270},
    {U::LAUNCHER_03, 150, -45, 0},
    {U::LAUNCHER_02, 160, 30, 250},
    {U::DRONE_03, 180, 15, 270},
    // The lined road and the second match.
    {U::DRONE_04, 200, 12, 270},
    {U::LAUNCHER_02, 245, 30, 270},
    {U::DRONE_04, 250, -12, 270},
    {U::LAUNCHER_01, 260, -30, 270},
    {U::LAUNCHER_03, 295, 35, 200},
    {U::DRONE_04, 300, 15, 270},
    {U::LAUNCHER_02, 320, -35, 300},
    {U::DRONE_03, 330, -20, 270},
    // The last car services and the fort.
    {U::DRONE_04, 350, 20, 270},
    {U::LAUNCHER_03, 360, -30, 270},
    {U::DRONE_04, 380, -15, 270},
    {U::LAUNCHER_02, 395, 30, 270},
    {U::DRONE_03, 420, 18, 270},
    {U::LAUNCHER_03, 440, -25, 300},
    {U::LAUNCHER_03, 445, 25, 240},
    {U::LAUNCHER_04, 470, 50, 180, true},  // the fort's commander: destroy it to win
};

const T::Pack kPacks[] = {
    {U::DRONE_04, 6, -90, 40},  {U::DRONE_03, 3, 0, -40},  {U::DRONE_04, 10, 80, 50},
    {U::DRONE_04, 3, 180, -45}, {U::DRONE_04, 3, 260, 50}, {U::DRONE_04, 7, 340, -45},
    {U::DRONE_04, 10, 420, 50},
};

// The hive's region takes its name from the sentences when the district is built.
const T::Region kRegions[] = {{125, 40, "REGION_NM_1_A"}};

const T::Revive kRevives[] = {
    {-200, 0, 10, 90}, {-24, 0, 15, 90}, {150, 0, 15, 90},
    {238, 0, 15, 90},  {370, 0, 30, 90}, {470, 20, 30, 0},
};

const T::Gift kGifts1[] = {{0, 6, 400}, {-6, 0, 0, M04, 5}, {0, -6, 0, M05, 3}};
const T::Gift kGifts2[] = {{0, -6, 400}, {6, 0, 0, M04, 6}, {-6, 0, 0, M05, 4}};
const T::Gift kGifts3[] = {
    {0, 6, 400}, {0, -6, 0, M04, 6}, {-6, 0, 0, M05, 4}, {6, 0, 400}, {-6, 6, 0, M05, 5},
};
const T::Gift kGifts4[] = {
    {0, 6, 400}, {0, -6, 400}, {-6, 0, 0, M04, 5}, {6, 0, 0, M05, 5}, {-6, -6, 0, M04, 6},
};
const T::GiftEvent kGiftEvents[] = {
    {.x = -140, .z = -40, .buildingRotY = 0, .gifts = kGifts1},
    {.x = 88, .z = -48, .buildingRotY = 180, .gifts = kGifts2},
    {.x = 330, .z = 40, .buildingRotY = 270, .gifts = kGifts3},
    {.x = 400, .z = -40, .buildingRotY = 0, .gifts = kGifts4},
};

const T::MatchUnits kMatchUnits[] = {{U::DRONE_03, 1}, {U::DRONE_04, 5}};
const T::Indicator kMatchIndicator{45, 30, {80, 64}, {-60, -25}};
const T::Match kMatches[] = {
    {.x = -40,
     .z = -45,
     .playerStart = {-5, 0, -5},
     .playerRotY = 120,
     .invMatch = 30,
     .reward = {150, 1, 0},
     .reqHealthMax = 500,
     .signDz = 0,
     .signRotY = 230,
     .units = kMatchUnits,
     .indicator = &kMatchIndicator},
    {.x = 300,
     .z = -50,
     .playerStart = {-5, 0, -5},
     .playerRotY = 120,
     .invMatch = 30,
     .reward = {350, 2, 0},
     .reqHealthMax = 500,
     .signDz = 0,
     .signRotY = 230,
     .units = kMatchUnits,
     .indicator = &kMatchIndicator},
};

const T::MissionPoint kHivePoints[] = {
    {U::DRONE_04, -3, 0, -1, 3, 5, 3},
    {U::DRONE_03, -2, -2, -1, 2, 2, 3},
    {U::LAUNCHER_01, -3, 4, 1, 1, 1, 0},
};
const T::Board kHiveBoard{-32, {0.85f, 0.5f, 0.1f}};
const T::Indicator kHiveIndicator{70, 30, {25, 75}, {-60, -35}};
const T::MissionLine kMissionLines[] = {
    {.type = MissionLineType::HIVE,
     .x = 125,
     .z = 40,
     .radius = 40,
     .centreKind = U::HIVE_01,
     .isDecide = true,
     .isAutoAttack = true,
     .isShowRange = true,
     .isShowDesc = true,
     .isContinuous = true,
     .genTot = 15,
     .invPause = 180,
     .reward = {400, 0, 2},
     .points = kHivePoints,
     .board = &kHiveBoard,
     .indicator = &kHiveIndicator},
};

}  // namespace

const ContentTables::Content DistrictContents::DistrictArea_01_001{
    .header = kHeader,
    .layout = {.tiles = kTiles,
               .groundLines = kGroundLines,
               .roads = kRoads,
               .walls = kWalls,
               .signs = kSigns,
               .lights = kLights,
               .trees = kTrees,
               .units = kUnits,
               .packs = kPacks,
               .revives = kRevives,
               .regions = kRegions,
               .giftEvents = kGiftEvents,
               .matches = kMatches,
               .missionLines = kMissionLines},
    .roadsBehind = kRoadsBehind,
    .takesDeveloperStrength = true,
};

}  // namespace ih
