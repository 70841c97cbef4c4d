// Test district 903: one car service beside a road piece, and one launcher to destroy.
//
// Map data in world units; headings in degrees (90 faces east).

#include "game/districts/content/DistrictArea_01_903.h"

#include "game/core/AppCore.h"
#include "game/districts/content/ContentBuilder.h"

namespace ih {

namespace {

using T = ContentTables;
using U = UnitKindDetail;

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

}  // namespace

std::shared_ptr<District> DistrictArea_01_903::GenDistrict(int prmDistrictId, int prmFieldTypeId,
                                                           int prmRaceId) {
    auto dis = std::make_shared<District>();
    ContentBuilder::WriteHeader(*dis, prmDistrictId, prmFieldTypeId, prmRaceId, kHeader);
    if (AppCore::isDeveloperMode) {
        dis->tbvVal.isBehav = true;
        dis->tbvVal.isInitPos = true;
        dis->tbvVal.vecMyPos = glm::vec3(0.0f);
        dis->tbvVal.ccvRotY = 90;
    }
    ContentBuilder::WriteStart(*dis, kHeader, false);

    T::Layout layout;
    layout.roads = kRoads;
    layout.units = kUnits;
    layout.giftEvents = kGiftEvents;
    ContentBuilder::Build(*dis, layout);
    return dis;
}

}  // namespace ih
