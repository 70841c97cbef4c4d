// Test district 903: one car service beside a road piece, and one launcher to destroy.
//
// Map data in world units; headings in degrees (90 faces east).

#include "game/districts/content/ContentNames.h"
#include "game/districts/content/DistrictContents.h"

namespace ih {

namespace {

using namespace content;

const T::Header kHeader{
    .borderA = {-30, -250},
    .borderB = {250, 250},
    .terrainCode = "6287553247",
    .setsWallScale = true,
    .hasCursors = true,
    .start = {0, 0},
    .playerOffset = {0, -1.7f},
    .playerStrength = 80000,
    .ammo = {-1, 40, 15, 2, 5},
    .myAmounts = {50, 0, 0},
    .enAmounts = {2500, 800, 100},
};

// One straight piece starting at the cursor.
const T::Road kRoads[] = {{RoadType::ROAD_01, 'x', 5.5f, 11}};

const T::Unit kUnits[] = {{U::LAUNCHER_01, 80, 30, 270, true}};

const T::Gift kGifts[] = {
    {0, 6, 400},
    {-6, 0, 0, AmmoKind::MISSILE_04, 5},
    {0, -6, 0, AmmoKind::MISSILE_05, 3},
};
const T::GiftEvent kGiftEvents[] = {{.x = 30, .z = 20, .buildingRotY = 0, .gifts = kGifts}};

// In developer mode the player starts at the origin, heading east.
const T::DeveloperStart kDeveloper{.placesPlayer = true, .myPos = {0, 0, 0}, .rotY = 90};

}  // namespace

const ContentTables::Content DistrictContents::DistrictArea_01_903{
    .header = kHeader,
    .layout = {.roads = kRoads, .units = kUnits, .giftEvents = kGiftEvents},
    .developer = &kDeveloper,
};

}  // namespace ih
