// Test district 931: an energy capsule match and two car services on a narrow strip along a
// road of short pieces, with five launchers deciding the fight at the east end.
//
// Map data in world units; headings in degrees (90 faces east).

#include "game/districts/content/ContentNames.h"
#include "game/districts/content/DistrictContents.h"

namespace ih {

namespace {

using namespace content;
// The pieces of this road are one road step long.
constexpr int STEP = STRAIGHT;

// The strip is 280 units long but only 60 deep, so anything placed here needs a z between -30 and
// 30.
const T::Header kHeader{
    .borderA = {-140, -30},
    .borderB = {140, 30},
    .terrainCode = "6287553247",
    .setsWallScale = false,
    .hasCursors = false,
    .start = {0, 0},
    .playerOffset = {-55, -1.7f},
    .playerStrength = 800000,
    .ammo = {-1, 40, 15, 2, 5},
    .myAmounts = {200, 2, 0},
    .enAmounts = {2500, 800, 100},
};

// Row 0 spans columns -6 to 6 and row 1 only -3 to 2. As the third value cycles 1, 2, 3 and row 1
// runs one step ahead, a tile never matches its neighbour in the other row: column -3 has 1 below
// and 2 above.
const T::Tile kTiles[] = {
    {-6, 0, 1, 0},  {-5, 0, 2, 0}, {-4, 0, 3, 0}, {-3, 0, 1, 0},  {-2, 0, 2, 0},
    {-1, 0, 3, 0},  {0, 0, 1, 0},  {1, 0, 2, 0},  {2, 0, 3, 0},   {3, 0, 1, 0},
    {4, 0, 2, 0},   {5, 0, 3, 0},  {6, 0, 1, 0},  {-3, 1, 2, 90}, {-2, 1, 3, 90},
    {-1, 1, 1, 90}, {0, 1, 2, 90}, {1, 1, 3, 90}, {2, 1, 1, 90},
};

// Nineteen one-step pieces from x -68.6 to 68.6.
const T::Road kRoads[] = {
    {STEP, 'x', -9, 1}, {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1},
    {STEP, 'x', 1, 1},  {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1},
    {STEP, 'x', 1, 1},  {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1},
    {STEP, 'x', 1, 1},  {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1}, {STEP, 'x', 1, 1},
};

// One sign on each side of the road, whose centre line is z 0.
const T::Sign kSigns[] = {{AHEAD, -60, -7, 270, 0}, {MAX30, 60, 7, 270, 90}};

const T::LightPair kLights[] = {{-40, 0}, {0, 0}, {40, 0}};

// The trees keep 20 to 25 units from the road's centre line, which leaves the road clear and stays
// inside the borders at 30. The fourth value may be left out and then takes its default.
const T::Tree kTrees[] = {
    {-130, 20, 1.0f}, {-120, -22, 0.8f}, {-95, 24, 1.2f},   {-70, -25, 0.9f},
    {-50, 22, 0.7f},  {-15, -25, 1.1f},  {10, 25, 0.6f, 1}, {45, -25, 1.0f},
    {75, 24, 1.3f},   {100, 22, 0.8f},   {130, -22, 0.9f},
};

// Listed from west to east. The units face west, towards a player coming from x -55; those with
// heading 250 stand north of the road and those with 290 south of it, which turns them 20 degrees
// in towards it. The closing true is set on the last three entries only, and the others take the
// default.
const T::Unit kUnits[] = {
    {U::DRONE_04, -100, 10, 270},
    {U::DRONE_04, -90, -12, 270},
    {U::LAUNCHER_01, -80, 18, 250},
    {U::LAUNCHER_02, -40, -20, 290},
    {U::DRONE_04, -20, -15, 270},
    {U::LAUNCHER_01, -10, 20, 250},
    {U::DRONE_04, 0, 15, 270},
    {U::DRONE_04, 20, 12, 270},
    {U::LAUNCHER_01, 40, 20, 250},
    {U::DRONE_04, 50, 15, 270},
    {U::LAUNCHER_02, 60, -22, 290},
    {U::DRONE_04, 70, -10, 270},
    {U::LAUNCHER_01, 90, 20, 250},
    {U::DRONE_04, 100, -5, 270},
    {U::LAUNCHER_03, 110, 15, 270, true},
    {U::LAUNCHER_04, 115, -15, 270, true},
    {U::LAUNCHER_04, 125, 0, 270, true},
};

// The first two values are offsets from the event's position: around (-30, 18) the three gifts
// land at (-30, 12), (-36, 18) and (-30, 24), still inside the border at z 30. A row gives either
// a non-zero third value or an ammo kind with its count.
const T::Gift kGifts1[] = {{0, -6, 200}, {-6, 0, 0, M04, 5}, {0, 6, 0, M05, 3}};
const T::Gift kGifts2[] = {{0, -6, 200}, {-6, 0, 0, M05, 4}};
const T::GiftEvent kGiftEvents[] = {
    {.x = -30, .z = 18, .buildingRotY = 180, .gifts = kGifts1, .buildingDx = 2},
    {.x = 80, .z = 18, .buildingRotY = 0, .gifts = kGifts2, .buildingDx = 2},
};

// Kind and count: one and three make four units for each match started.
const T::MatchUnits kMatchUnits[] = {{U::DRONE_03, 1}, {U::DRONE_04, 3}};
// The player's start is an offset from the match centre: (30, -18) plus (-5, 5) gives (25, -13).
// The centre lies to the south-east of that point, at heading 135, so a playerRotY of 130 has the
// player looking almost straight at it. Move the offset and the heading together.
const T::Match kMatches[] = {
    {.x = 30,
     .z = -18,
     .playerStart = {-5, 0, 5},
     .playerRotY = 130,
     .invMatch = 30,
     .reward = {150, 1, 0},
     .reqHealthMax = 3000,
     .signDz = 0,
     .signRotY = 270,
     .units = kMatchUnits},
};

}  // namespace

// The designators must follow the members' declaration order. No developer start is given, so that
// member keeps its default.
const ContentTables::Content DistrictContents::DistrictArea_01_931{
    .header = kHeader,
    .layout = {.tiles = kTiles,
               .roads = kRoads,
               .signs = kSigns,
               .lights = kLights,
               .trees = kTrees,
               .units = kUnits,
               .giftEvents = kGiftEvents,
               .matches = kMatches},
};

}  // namespace ih
