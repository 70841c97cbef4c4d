// District 2, "Nebula": a road east past two hives to Death Gorge, a walled corridor north
// of the last crossroads where ten launchers decide the fight.
//
// Map data in world units (x grows east along the route, z is across it); headings in
// degrees (90 faces east, 0 north, 180 south, 270 west).

#include "game/districts/content/ContentNames.h"
#include "game/districts/content/DistrictContents.h"

namespace ih {

namespace {

using namespace content;

// The borders run from x -50 to 410 and z -90 to 90. The trees, walls and units below lie within
// them, reaching x -40 to 405 and z -85 to 85, so narrowing the borders means checking those
// tables too.
const T::Header kHeader{
    .borderA = {-50, -90},
    .borderB = {410, 90},
    .terrainCode = "6924831253",
    .setsWallScale = true,
    .hasCursors = true,
    .start = {0, 0},
    .playerOffset = {-25, -1.7f},
    .playerStrength = 3000,
    .ammo = {-1, 15, 5, 2, 5},
    .myAmounts = {150, 0, 0},
    .enAmounts = {2500, 800, 0},
};

// Ground tiles by sector (column x, row z), stain and rotation: two under the road behind the
// start, the road's row, then the rows either side of it.
const T::Tile kTiles[] = {
    {-3, 0, 1, 0},    {-4, 0, 3, 180}, {-2, 0, 2, 0},   {-1, 0, 3, 90},  {0, 0, 1, 0},
    {1, 0, 2, 180},   {2, 0, 3, 0},    {3, 0, 1, 270},  {4, 0, 2, 0},    {5, 0, 3, 90},
    {6, 0, 1, 0},     {7, 0, 2, 180},  {8, 0, 3, 0},    {9, 0, 1, 270},  {10, 0, 2, 0},
    {11, 0, 3, 90},   {12, 0, 1, 0},   {13, 0, 2, 180}, {14, 0, 3, 0},   {15, 0, 1, 270},
    {16, 0, 2, 0},    {17, 0, 3, 90},  {18, 0, 1, 0},   {19, 0, 2, 180}, {20, 0, 3, 0},
    {0, 1, 3, 0},     {1, 1, 1, 90},   {2, 1, 2, 0},    {3, 1, 3, 180},  {4, 1, 1, 0},
    {5, 1, 2, 270},   {6, 1, 3, 0},    {7, 1, 1, 90},   {8, 1, 2, 0},    {9, 1, 3, 180},
    {10, 1, 1, 0},    {11, 1, 2, 270}, {12, 1, 3, 0},   {13, 1, 1, 90},  {0, -1, 1, 0},
    {1, -1, 2, 90},   {2, -1, 3, 0},   {3, -1, 1, 180}, {4, -1, 2, 0},   {5, -1, 3, 270},
    {6, -1, 1, 0},    {7, -1, 2, 90},  {8, -1, 3, 0},   {9, -1, 1, 180}, {10, -1, 2, 0},
    {11, -1, 3, 270}, {12, -1, 1, 0},  {13, -1, 2, 90}, {14, -1, 3, 0},
};

// The road behind the start, walking the road cursor west.
const T::Road kRoadsBehind[] = {
    {CROSSWALK, 'x', -5.75f, 1},
    {STRAIGHT, 'x', -5.75f, 11},
    {CROSSWALK, 'x', -5.75f, 1},
    {STRAIGHT, 'x', -5.75f, 11},
};

// Each entry moves the road cursor from where the last one left it, so order matters and one
// changed step shifts everything after it. A step is about 7.62 units: the gorge crossroads comes
// seven moves of 5.75 after the start, 40.25 steps, or x 306.7. Side roads must bring the cursor
// back to z 0 before the next x piece. At the first crossroads 3 + 4 + 3 is undone by MOVE -10,
// and the southern -10 by MOVE 10.
const T::Road kRoads[] = {
    {STRAIGHT, 'x', 0, 11},      // x 0, the start
    {CROSSWALK, 'x', 5.75f, 1},  // 43.8
    {STRAIGHT, 'x', 5.75f, 11},  // 87.6
    {CENTER, 'x', 5.75f, 1},     // 131.4: the long crossroads, north and south
    {STRAIGHT, 'z', 3, 5},      {STRAIGHT, 'z', 4, 3},      {STRAIGHT, 'z', 3, 3},
    {MOVE, 'z', -10, 0},        {STRAIGHT, 'z', -3, 5},     {STRAIGHT, 'z', -4, 3},
    {STRAIGHT, 'z', -3, 3},     {MOVE, 'z', 10, 0},         {STRAIGHT, 'x', 5.75f, 11},  // 175.3
    {CROSSWALK, 'x', 5.75f, 1},                                                          // 219.1
    {STRAIGHT, 'x', 5.75f, 11},                                                          // 262.9
    {CENTER, 'x', 5.75f, 1},  // 306.7: Death Gorge to the north
    {STRAIGHT, 'z', 3, 5},      {STRAIGHT, 'z', 4, 3},      {MOVE, 'z', -7, 0},
    {STRAIGHT, 'z', -3, 5},     {STRAIGHT, 'z', -4, 3},     {STRAIGHT, 'z', -3, 3},
    {MOVE, 'z', 10, 0},         {STRAIGHT, 'x', 5.75f, 11},  // 350.5
    {CROSSWALK, 'x', 5.75f, 1},                              // 394.3: the end of the road
};

// A rotY of 90 runs a wall along z, across the route, and 0 runs it along x. The crossing walls
// stand in pairs at equal z north and south, which leaves the road at z 0 open. The gorge pieces
// share coordinates: side walls and corner posts at x 292 and 321, the end wall at z 81 and midway
// at x 306.5. Move them together, along with the launchers between them.
const T::Wall kWalls[] = {
    // Long walls either side of the first stretch.
    {.type = WALL, .x = 60, .z = 45, .width = 80, .rotY = 0, .base = T::LOW},
    {.type = WALL, .x = 60, .z = -45, .width = 80, .rotY = 0, .base = T::LOW},
    // Posts at the corners of the long crossroads.
    {.type = POST, .x = 122, .z = 12, .width = 1, .rotY = 0, .collider = false},
    {.type = POST, .x = 141, .z = 12, .width = 1, .rotY = 0, .collider = false},
    {.type = POST, .x = 122, .z = -12, .width = 1, .rotY = 0, .collider = false},
    {.type = POST, .x = 141, .z = -12, .width = 1, .rotY = 0, .collider = false},
    // Cover between the crossroads.
    {.type = WALL, .x = 160, .z = 25, .width = 10, .rotY = 90},
    {.type = WALL, .x = 160, .z = -25, .width = 10, .rotY = 90},
    {.type = WALL, .x = 200, .z = 40, .width = 40, .rotY = 90},
    {.type = WALL, .x = 200, .z = -40, .width = 40, .rotY = 90},
    {.type = WALL, .x = 240, .z = 60, .width = 20, .rotY = 0},
    {.type = WALL, .x = 240, .z = -60, .width = 20, .rotY = 0},
    // Death Gorge: two long walls along its road, closed at the north end, with wings at
    // its mouth.
    {.type = WALL, .x = 292, .z = 50, .width = 40, .rotY = 90},
    {.type = WALL, .x = 321, .z = 50, .width = 40, .rotY = 90},
    {.type = WALL, .x = 306.5f, .z = 81, .width = 20, .rotY = 0},
    {.type = POST, .x = 292, .z = 81, .width = 1, .rotY = 0},
    {.type = POST, .x = 321, .z = 81, .width = 1, .rotY = 0},
    {.type = WALL, .x = 284, .z = 20, .width = 10, .rotY = 0},
    {.type = WALL, .x = 329, .z = 20, .width = 10, .rotY = 0},
    // A corner of cover south of the last stretch.
    {.type = WALL, .x = 370, .z = -30, .width = 20, .rotY = 90, .base = T::LOW},
    {.type = WALL, .x = 385, .z = -50, .width = 20, .rotY = 0},
    {.type = POST, .x = 370, .z = -50, .width = 1, .rotY = 0},
};

const T::Sign kSigns[] = {
    {AHEAD, 10, -7, 270, 0}, {MAX30, 80, 7, 270, 90},  {AHEAD, 160, -7, 270, 0},
    {MAX30, 230, 7, 180, 0}, {AHEAD, 290, -7, 270, 0}, {MAX30, 340, 7, 270, 90},
};

// These x values fall on straight pieces, clear of the crossroads at 131.4 and 306.7.
const T::LightPair kLights[] = {{20, 0}, {175, 0}, {260, 0}};

// No tree stands closer than 20 to the road's centre line, and none stands between the gorge
// walls, where the launchers need the room.
const T::Tree kTrees[] = {
    {-40, 30, 1.0f},  {-35, -60, 0.9f},    {10, 70, 1.2f},   {25, -75, 0.8f, 1}, {75, 75, 1.1f},
    {110, -80, 0.7f}, {150, 85, 1.0f},     {175, -85, 1.3f}, {215, 80, 0.9f},    {230, -30, 0.6f},
    {265, 70, 1.2f},  {275, -80, 0.8f, 3}, {295, -40, 1.0f}, {340, 80, 0.9f},    {355, -75, 1.1f},
    {385, 70, 0.7f},  {400, 40, 1.0f},     {405, -20, 0.8f},
};

// Headings point back at a player coming from the west. Units north of the road that turn from 270
// use 240 or 250, and those south of it use 300, so both lean toward the road. In the gorge the
// launchers alternate between x 297 and 316, each 5 in from its wall, and face south to the mouth.
// The trailing true marks a deciding launcher; leave it off and the launcher is an ordinary one.
// Both hives in kMissionLines set isDecide as well.
const T::Unit kUnits[] = {
    // The first stretch.
    {U::LAUNCHER_01, 20, 30, 250},
    {U::DRONE_04, 30, -20, 270},
    {U::DRONE_03, 60, 20, 270},
    {U::LAUNCHER_02, 80, -25, 300},
    {U::LAUNCHER_01, 100, -30, 270},
    {U::DRONE_04, 110, 18, 270},
    {U::LAUNCHER_05, 120, 60, 240},
    {U::LAUNCHER_03, 150, -55, 300},
    {U::LAUNCHER_01, 170, 50, 250},
    {U::DRONE_04, 190, -15, 270},
    {U::LAUNCHER_01, 215, -25, 270},
    {U::LAUNCHER_04, 230, 40, 250},
    {U::DRONE_03, 250, -20, 270},
    {U::LAUNCHER_02, 250, 30, 270},
    {U::DRONE_04, 270, -15, 270},
    // Death Gorge: every launcher here decides the fight.
    {U::LAUNCHER_01, 297, 28, 180, true},
    {U::LAUNCHER_01, 316, 30, 180, true},
    {U::LAUNCHER_03, 297, 40, 180, true},
    {U::LAUNCHER_02, 316, 44, 180, true},
    {U::LAUNCHER_02, 297, 52, 180, true},
    {U::LAUNCHER_03, 316, 56, 180, true},
    {U::LAUNCHER_04, 297, 64, 180, true},
    {U::LAUNCHER_01, 316, 70, 180, true},
    {U::LAUNCHER_03, 297, 76, 180, true},
    {U::LAUNCHER_04, 316, 76, 180, true},
    // East of the gorge.
    {U::LAUNCHER_01, 345, -25, 270},
    {U::LAUNCHER_03, 360, -60, 300},
    {U::LAUNCHER_05, 380, -20, 270},
    {U::LAUNCHER_01, 390, 30, 240},
};

// Packs wait 60 to 75 off the road. The first two stand behind the long walls at z 45 and -45.
const T::Pack kPacks[] = {
    {U::DRONE_04, 6, 40, 60, 5}, {U::DRONE_04, 10, 30, -65},  {U::DRONE_03, 3, 155, 70},
    {U::DRONE_04, 8, 220, -70},  {U::DRONE_03, 3, 255, 75},   {U::DRONE_04, 15, 345, 60},
    {U::DRONE_04, 10, 370, 60},  {U::DRONE_04, 10, 395, -70},
};

// Keep these on a road so that driving reaches them. The last lies just up the gorge's side road,
// short of the wings at z 20.
const T::Revive kRevives[] = {{-20, 0, 10, 90}, {175, 0, 20, 90}, {306, 10, 15, 90}};

// Centred between the gorge's side walls: (292 + 321) / 2 = 306.5. The string is a key for a
// sentence, not the displayed name.
const T::Region kRegions[] = {{306.5f, 50, "REGION_NM_2_A"}};

// The first two values are offsets around the gift event, not map positions. An entry carries
// either an amount in its third value, or 0 there followed by a kind and a count.
const T::Gift kGifts1[] = {{0, 6, 400}, {-6, 0, 0, M04, 5}, {0, -6, 0, M05, 3}};
const T::Gift kGifts2[] = {{0, 6, 400}, {0, -6, 0, M04, 6}, {-6, 0, 0, M05, 4}};
// The only set here with two amounts, 800 in total against 400 in the others.
const T::Gift kGifts3[] = {{0, -6, 400}, {-6, 0, 400}, {0, 6, 0, M05, 5}};
const T::GiftEvent kGiftEvents[] = {
    {.x = 40, .z = 25, .buildingRotY = 0, .gifts = kGifts1},
    {.x = 175, .z = 30, .buildingRotY = 270, .gifts = kGifts2},
    {.x = 360, .z = 30, .buildingRotY = 180, .gifts = kGifts3},
};

const T::MatchUnits kMatchUnits[] = {{U::DRONE_03, 1}, {U::DRONE_04, 3}};
// The matches lie on opposite sides of the road and don't share an indicator: this one serves the
// match at z -28, the next the one at z 45.
const T::Indicator kMatchIndicator1{-45, 30, {80, -64}, {-60, -25}};
const T::Indicator kMatchIndicator2{-110, 30, {-30, -74}, {-60, -25}};
// The matches differ only in position and indicator, so a change to reward or health limit has to
// be made in both. playerStart is relative to the match, which is why both can use the same
// values.
const T::Match kMatches[] = {
    {.x = 60,
     .z = -28,
     .playerStart = {-5, 0, 5},
     .playerRotY = 130,
     .invMatch = 30,
     .reward = {150, 1, 0},
     .reqHealthMax = 500,
     .signDz = 0,
     .signRotY = 310,
     .units = kMatchUnits,
     .indicator = &kMatchIndicator1},
    {.x = 270,
     .z = 45,
     .playerStart = {-5, 0, 5},
     .playerRotY = 130,
     .invMatch = 30,
     .reward = {150, 1, 0},
     .reqHealthMax = 500,
     .signDz = 0,
     .signRotY = 310,
     .units = kMatchUnits,
     .indicator = &kMatchIndicator2},
};

// The same drones as kHivePoints2, plus two launchers mirrored at 4 and -4.
const T::MissionPoint kHivePoints1[] = {
    {U::DRONE_04, -3, 0, -1, 3, 5, 3},
    {U::DRONE_03, -2, -2, -1, 2, 2, 3},
    {U::LAUNCHER_01, -3, 4, 1, 1, 1, 0},
    {U::LAUNCHER_01, -3, -4, 1, 1, 1, 0},
};
const T::MissionPoint kHivePoints2[] = {
    {U::DRONE_04, -3, 0, -1, 3, 5, 3},
    {U::DRONE_03, -2, -2, -1, 2, 2, 3},
};
// Used by the first hive only; the second sets no board.
const T::Board kHiveBoard{8, {0.85f, 0.7f, 0.1f}};
const T::Indicator kHiveIndicator1{70, 30, {25, 75}, {-60, -35}};
const T::Indicator kHiveIndicator2{-70, 30, {25, -75}, {-60, -35}};
// With radius 40 the hives cover x 50 to 130 and 140 to 220, so their ranges don't overlap and the
// side road at x 131.4 passes between them. Their northern edges reach z -28 and -30, short of the
// main road. Widening either radius, or moving the hives closer, can close these gaps.
const T::MissionLine kMissionLines[] = {
    {.type = MissionLineType::HIVE,
     .x = 90,
     .z = -68,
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
     .points = kHivePoints1,
     .board = &kHiveBoard,
     .indicator = &kHiveIndicator1},
    {.type = MissionLineType::HIVE,
     .x = 180,
     .z = -70,
     .radius = 40,
     .centreKind = U::HIVE_01,
     .isDecide = true,
     .isAutoAttack = true,
     .isShowRange = true,
     .isShowDesc = true,
     .isContinuous = true,
     .genTot = 15,
     .invPause = 60,
     .reward = {200, 0, 1},
     .points = kHivePoints2,
     .indicator = &kHiveIndicator2},
};

// In developer mode the player starts past the first crossroads, and computer vehicles
// wait to be given targets.
const T::DeveloperStart kDeveloper{
    .placesPlayer = true, .myPos = {180, 0, 0}, .rotY = 90, .canAutoTarget = false};

}  // namespace

// The tables above are private to this file, so one takes effect only if it is named here.
// kRoadsBehind stays outside the layout, apart from the eastward roads. kDeveloper and the
// indicators are passed by address and must remain objects that live as long as the program.
const ContentTables::Content DistrictContents::DistrictArea_01_002{
    .header = kHeader,
    .layout = {.tiles = kTiles,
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
    .developer = &kDeveloper,
};

}  // namespace ih
