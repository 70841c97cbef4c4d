// The district record's builder operations: id counters, the ground line, the cursors and
// the race record's offsets.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "game/core/AppCore.h"
#include "game/districts/District.h"

namespace ih {
namespace {

// Builds small districts and races by hand and reads back what the builder methods stored. An Add
// method returns the record it has just appended, so a test can check the returned object, its
// place in the list and the counter behind its id. The values pinned here are rules for writing
// district content: ids start at one, ground lines include both ends, and race offsets count from
// the centre set at the time of the call. The tests share no state apart from the log settings,
// which the log test puts back itself.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

TEST(DistrictIds, EachKindCountsAloneFromOne) {
    District dis;
    EXPECT_EQ(dis.AddRegion(glm::vec3(0.0f), "a")->ccvRegionId, 1);
    EXPECT_EQ(dis.AddRegion(glm::vec3(0.0f), "b")->ccvRegionId, 2);
    EXPECT_EQ(dis.AddRevivePoint(glm::vec3(0.0f), 10, 90)->ccvPointId, 1);
    EXPECT_EQ(dis.AddPatrol(PatrolType::ROAD, UnitKindDetail::DRONE_01, glm::vec3(0.0f), 150,
                            Price().Fill_Area(100, 0, 1))
                  ->ccvPartolId,
              1);
    // One building serves both gift events, which shows that the id comes from the call and not
    // from the building.
    auto building = std::make_shared<DisPropUnit>();
    EXPECT_EQ(dis.AddGiftEvent(glm::vec3(0.0f), building, 30, true, true)->ccvDisPropGiftEventId,
              1);
    EXPECT_EQ(dis.AddGiftEvent(glm::vec3(0.0f), building, 30, true, true)->ccvDisPropGiftEventId,
              2);
    auto match = dis.AddMatchEnergy(MatchType::ENERGY, glm::vec3(0.0f), glm::vec3(0.0f), 120,
                                    nullptr, nullptr, nullptr, nullptr, 30, Price(), 500);
    EXPECT_EQ(match->ccvDisPropMatchEnergyId, 1);
    // The ccvLast_ counters hold the last id given out, not the next one: two regions leave 2.
    EXPECT_EQ(dis.ccvLast_RegionId, 2);
    EXPECT_EQ(dis.ccvLast_RevivePointId, 1);
    EXPECT_EQ(dis.ccvLast_DisPropGiftEventId, 2);
    EXPECT_EQ(dis.ccvLast_DisPropMatchEnergyId, 1);
    EXPECT_EQ(dis.lstDisPropRegions.size(), 2u);
    EXPECT_EQ(dis.lstDisPropRegions[1]->ccvLabel, "b");
}

TEST(DistrictIds, PortalsTakeAutomaticOrGivenIds) {
    District dis;
    std::vector<int> ids;
    // -1 asks for the next automatic id, while any other value here is used as it stands and
    // leaves the counter alone. The calls give 1, 2, 7 and then 3, so the counter ends at 3.
    for (int given : {-1, -1, 7, -1}) ids.push_back(dis.AddPortal(given)->ccvPortalId);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 7, 3}));
    EXPECT_EQ(dis.ccvLast_PortalId, 3);
    ASSERT_EQ(dis.lstDisPropPortals.size(), 4u);
    // The list keeps call order, so a portal's index need not follow from its id.
    EXPECT_EQ(dis.lstDisPropPortals[2]->ccvPortalId, 7);
}

TEST(DistrictIds, DeployOnMapPlacesThePortalAndReturnsIt) {
    District dis;
    auto portal = dis.AddPortal(-1);
    DisPropPortal& same = portal->DeployOnMap(glm::vec3(18, 0, 7), UnitKindDetail::PORTAL_01, 225);
    // Comparing addresses shows that the call returns the portal itself and not a copy, so it can
    // be chained onto AddPortal. Deploying does not activate the portal.
    EXPECT_EQ(&same, portal.get());
    EXPECT_TRUE(portal->isDeployed);
    EXPECT_FALSE(portal->isActive);
    EXPECT_EQ(portal->vecPos, glm::vec3(18, 0, 7));
    EXPECT_EQ(portal->ccvUnitKindDetailId, UnitKindDetail::PORTAL_01);
    EXPECT_FLOAT_EQ(portal->ccvRotY, 225);
}

struct GroundLineCase {
    // from and to are the first and last sector along dir, both included; fixed is the sector on
    // the other axis. stain is the one before the first tile's, so 2 gives 3, 1, 2 and so on.
    int stain, from, to, fixed;
    std::string dir;
    std::vector<std::pair<int, int>> sectors;  // (x, z) of each tile, in order
    std::vector<int> stains;
};

class FillGroundLine : public testing::TestWithParam<GroundLineCase> {};

TEST_P(FillGroundLine, LaysTilesWithCyclingStains) {
    const GroundLineCase& c = GetParam();
    District dis;
    dis.FillGroundLine(c.stain, c.from, c.to, c.fixed, c.dir, false);
    // Asserted rather than expected, because the loop below indexes the district's list by the
    // expected count.
    ASSERT_EQ(dis.lstDisPropGrounds.size(), c.sectors.size());
    for (size_t i = 0; i < c.sectors.size(); ++i) {
        const DisPropGround& g = *dis.lstDisPropGrounds[i];
        EXPECT_EQ(std::make_pair(g.ccvSectorX, g.ccvSectorZ), c.sectors[i]) << "tile " << i;
        EXPECT_EQ(g.ccvStainId, c.stains[i]) << "tile " << i;
        EXPECT_EQ(g.ccvRotY, 0);
    }
}

// The cases cover a start at each point of the stain cycle, negative sectors, both axes, and a
// line whose end lies before its start, which lays nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillGroundLine,
    testing::Values(
        GroundLineCase{
            2, -1, 3, 13, "z", {{13, -1}, {13, 0}, {13, 1}, {13, 2}, {13, 3}}, {3, 1, 2, 3, 1}},
        GroundLineCase{1, 4, 6, -2, "x", {{4, -2}, {5, -2}, {6, -2}}, {2, 3, 1}},
        GroundLineCase{0, 0, 3, 5, "x", {{0, 5}, {1, 5}, {2, 5}, {3, 5}}, {1, 2, 3, 1}},
        // Anything but exactly "x" lays the line along z.
        GroundLineCase{3, 1, 2, 7, "X", {{7, 1}, {7, 2}}, {1, 2}},
        GroundLineCase{3, 1, 2, 7, "", {{7, 1}, {7, 2}}, {1, 2}},
        GroundLineCase{1, 5, 4, 0, "x", {}, {}}));

TEST(FillGroundLineLong, FirstLineOfDistrictOne) {
    District dis;
    dis.FillGroundLine(1, -15, 10, 0, "x", false);
    // Both ends count: 10 - (-15) + 1 = 26 tiles.
    ASSERT_EQ(dis.lstDisPropGrounds.size(), 26u);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(dis.lstDisPropGrounds[i]->ccvSectorX, -15 + i);
        EXPECT_EQ(dis.lstDisPropGrounds[i]->ccvSectorZ, 0);
        // Starting from stain 1, the first three tiles get 2, 3 and 1: i = 0 gives 1 + 1 % 3 = 2,
        // and i = 2 gives 1 + 3 % 3 = 1.
        EXPECT_EQ(dis.lstDisPropGrounds[i]->ccvStainId, 1 + (i + 1) % 3);
    }
}

TEST(FillGroundLineLog, WritesOnlyWhenAsked) {
    // Capturing does not depend on the stderr level: info lines are still collected while stderr
    // is held to warnings. Clearing first drops whatever was captured before.
    eng::log::setCapture(true);
    eng::log::setStderrLevel(eng::log::Level::Warning);
    eng::log::clearCaptured();
    District dis;
    dis.FillGroundLine(1, 5, 4, 0, "x", true);  // empty line: only the start is logged
    dis.FillGroundLine(1, 2, 3, 9, "z", true);
    dis.FillGroundLine(1, 2, 3, 9, "z", false);
    // A logged line writes its start and then one entry per tile, so the second call adds three
    // entries and the third call, with logging off, adds none.
    const std::vector<std::string> expected{
        "info: FillGroundLine START prmA1: 5 prmA2: 4 prmB: 0 prmDir: x",
        "info: FillGroundLine START prmA1: 2 prmA2: 3 prmB: 9 prmDir: z",
        "info: FillGroundLine vZ i: 2 prmB: 9",
        "info: FillGroundLine vZ i: 3 prmB: 9",
    };
    // An expectation does not leave the test when it fails, so the log settings below are restored
    // either way.
    EXPECT_EQ(eng::log::captured(), expected);
    eng::log::setCapture(false);
    eng::log::clearCaptured();
    eng::log::setStderrLevel(eng::log::Level::Info);
}

TEST(GetDisPropGround, FindsTheFirstTileOfASectorOrNone) {
    District dis;
    dis.AddGround(1, 3, -2, 90);
    dis.AddGround(2, 4, -2, 0);
    dis.AddGround(3, 3, -2, 0);
    // Sector (3, -2) was added twice; the earlier tile wins, as its stain 1 and rotation 90 show.
    const DisPropGround* g = dis.GetDisPropGround(3, -2);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ccvStainId, 1);
    EXPECT_EQ(g->ccvRotY, 90);
    // The same numbers with the axes swapped find nothing, so x and z are not interchangeable, and
    // a missing sector gives null.
    EXPECT_EQ(dis.GetDisPropGround(-2, 3), nullptr);
}

TEST(Cursors, PlacementCursorKeepsYAtZero) {
    District dis;
    EXPECT_EQ(dis.initCPos(-200, 5), glm::vec3(-200, 0, 5));
    // addCPosX moves relative to the cursor, -200 + 40 = -160, while setCPosZ below replaces the
    // value. Both return the whole position after the change.
    EXPECT_EQ(dis.addCPosX(40), glm::vec3(-160, 0, 5));
    EXPECT_EQ(dis.setCPosZ(-20), glm::vec3(-160, 0, -20));
    EXPECT_FLOAT_EQ(dis.getCPosX(), -160);
    EXPECT_FLOAT_EQ(dis.getCPosZ(), -20);
}

TEST(Cursors, RoadCursorWalksInRoadSteps) {
    RoadValues rvs;
    EXPECT_FLOAT_EQ(rvs.width, 7.62f);
    // The argument is in road steps and the result is the running position: 5.75 * 7.62 = 43.815.
    // Adding 0 therefore reads the cursor without moving it, and the last check shows that moving
    // z leaves x alone.
    EXPECT_NEAR(rvs.addX(5.75f), 43.815f, 1e-4);
    EXPECT_NEAR(rvs.addX(0), 43.815f, 1e-4);
    EXPECT_NEAR(rvs.addZ(-2), -15.24f, 1e-4);
    EXPECT_NEAR(rvs.addX(0), 43.815f, 1e-4);
}

TEST(DistrictBuilder, InitCompSetsTheWallScale) {
    District dis;
    // wcr stays 0 until InitComp is called, whereas wyv2 has its value from construction.
    EXPECT_FLOAT_EQ(dis.wcr, 0);
    EXPECT_FLOAT_EQ(dis.wyv2, 0.01f);
    dis.InitComp(1.2f);
    EXPECT_FLOAT_EQ(dis.wcr, 1.2f);
}

TEST(DisPropRace, OffsetsAreFromTheCentreOnTheGround) {
    DisPropRace race;
    race.AddUnit(UnitKindDetail::CAR_01, true, -200, -1.7f, kIdentity, true);
    // The centre is read when a unit is added, so it must be set first: the unit above keeps
    // (-200, 0, -1.7), while the next one lands at 10 + 1.5 and 20 - 2.5. The centre's height of 5
    // is dropped.
    race.vecPosCenter = glm::vec3(10, 5, 20);
    race.AddUnit(UnitKindDetail::DRONE_04, false, 1.5f, -2.5f, kIdentity, false);
    ASSERT_EQ(race.lstDisPropUnits.size(), 2u);
    EXPECT_EQ(race.lstDisPropUnits[0]->vecPos, glm::vec3(-200, 0, -1.7f));
    EXPECT_TRUE(race.lstDisPropUnits[0]->isPlayer);
    EXPECT_TRUE(race.lstDisPropUnits[0]->isCountedForFinishGame);
    EXPECT_EQ(race.lstDisPropUnits[1]->vecPos, glm::vec3(11.5f, 0, 17.5f));

    // The line's own position (100, 0, 30) plays no part in placing its points: the point below is
    // offset from the race's centre.
    auto line = race.AddMissionLine(4, MissionLineType::HIVE, glm::vec3(100, 0, 30), 40,
                                    UnitKindDetail::HIVE_01, true, true, true, true, true, 15, 60,
                                    Price().Fill_Area(0, 0, 1), nullptr);
    race.AddMissionPoint(*line, MissionPointType::CREATE, -3, 4, 1, UnitKindDetail::LAUNCHER_01, 1,
                         1, 0);
    ASSERT_EQ(line->lstDisPropMissionPoints.size(), 1u);
    const DisPropMissionPoint& p = *line->lstDisPropMissionPoints[0];
    EXPECT_EQ(p.vecPos, glm::vec3(7, 0, 24));  // centre (10, 20) plus the offset
    EXPECT_EQ(p.ccvUnitKindDetail, UnitKindDetail::LAUNCHER_01);
    EXPECT_EQ(line->MissionLineId, 4);
    // These last three values are not passed to AddMissionLine; they are what a new line starts
    // with.
    EXPECT_EQ(line->ccvGenCur, 0);
    EXPECT_EQ(line->ccvCenterUnitSearchRadius, 10);
    EXPECT_FALSE(line->isPaused);

    auto pack = race.AddPack(3, UnitKindDetail::DRONE_04, 10, 6, glm::vec3(5, 0, 5));
    EXPECT_EQ(pack->ccvPackId, 3);
    // Compares shared pointers, so the list must hold the very object that was returned.
    EXPECT_EQ(race.lstDisPropPacks.back(), pack);
}

TEST(DisPropMatchEnergy, UnitItemsAreForwardedInOrder) {
    District dis;
    auto match =
        dis.AddMatchEnergy(MatchType::ENERGY, glm::vec3(1, 0, 2), glm::vec3(-5, 0, 5), 130, nullptr,
                           nullptr, nullptr, nullptr, 30, Price().Fill_Area(150, 1, 0), 500);
    dis.AddMatchUnitItem(*match, UnitKindDetail::DRONE_03, 1);
    dis.AddMatchUnitItem(*match, UnitKindDetail::DRONE_04, 5);
    ASSERT_EQ(match->lstMatchUnitItems.size(), 2u);
    EXPECT_EQ(match->lstMatchUnitItems[1].ccvUnitKindDetail, UnitKindDetail::DRONE_04);
    EXPECT_EQ(match->lstMatchUnitItems[1].ccvCount, 5);
    // Prices compare by value: this one is built anew with the same numbers.
    EXPECT_EQ(match->thePrice, Price().Fill_Area(150, 1, 0));
}

TEST(DisPropPatrol, StartsForwardAtTheFirstCorner) {
    District dis;
    auto patrol = dis.AddPatrol(PatrolType::ROAD, UnitKindDetail::DRONE_01, glm::vec3(0.0f), 150,
                                Price().Fill_Area(100, 0, 1));
    patrol->AddCorner(glm::vec3(1, 0, 0));
    patrol->AddCorner(glm::vec3(2, 0, 0));
    EXPECT_EQ(patrol->lstCorners.size(), 2u);
    // Adding corners does not move the patrol: it still points at index 0, has no vehicle and has
    // no destruction time recorded.
    EXPECT_EQ(patrol->ccvCornerIndex, 0);
    EXPECT_EQ(patrol->ccvPartolDirection, PatrolDirection::FORWARD);
    EXPECT_EQ(patrol->tmcLastDestroy, 0);
    EXPECT_FALSE(patrol->scrVehicle);
}

}  // namespace
}  // namespace ih
