// The whole world of a small district built by the area start-up: what each builder makes,
// and that the per-second pass of the area dispatch drives the ground, signs and scenery.

#include <gtest/gtest.h>

#include "game/world/MbvEnv.h"
#include "game/world/MbvRoadSign.h"
#include "game/world/MbvSector.h"
#include "game/world/PrsCore_BillBoards.h"
#include "game/world/PrsCore_Borders.h"
#include "game/world/PrsCore_Envs.h"
#include "game/world/PrsCore_Ground.h"
#include "game/world/PrsCore_Hills.h"
#include "game/world/PrsCore_RoadLights.h"
#include "game/world/PrsCore_RoadSigns.h"
#include "game/world/PrsCore_Roads.h"
#include "game/world/PrsCore_Walls.h"
#include "world_fixture.h"

namespace {

using namespace ih;

// SetUp fills the fixture's district with records for several builders and then has AppCore build
// the whole area in one call. One test counts the objects that exist straight after that build.
// The other places a camera and runs the scene check by hand, which is when ground sectors appear
// and detail levels are chosen. Counts include everything beneath a group, so a builder that adds
// even one helper object changes the expected number.
class AreaWorld : public worldtest::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        District& d = *district;
        d.vecBorderA = {-100, -40};
        d.vecBorderB = {200, 40};
        d.lstDisPropGrounds.push_back(std::make_shared<DisPropGround>(1, 0, 0, 0));
        d.lstDisPropWalls.push_back(
            std::make_shared<DisPropWall>(WallType::WALL_01, WallTextKind::WALL_BRICK_01,
                                          glm::vec3(0, 0.01f, 20), 40, 90, 1.2f, true));
        d.lstDisPropWalls.push_back(
            std::make_shared<DisPropWall>(WallType::WALL_CORNER_01, WallTextKind::WALL_BRICK_01,
                                          glm::vec3(24, 0, 20), 1, 0, 1.2f, true));
        // Three pieces in a row along x at 0, 43.815 and 87.63, with the crosswalk in the middle.
        for (int i = 0; i < 3; ++i)
            d.lstDisPropRoads.push_back(std::make_shared<DisPropRoad>(
                i == 1 ? RoadType::ROAD_CROSSWALK_01 : RoadType::ROAD_01,
                glm::vec3(43.815f * float(i), 0, 0), 90, i == 1 ? 1.0f : 11.0f, glm::vec2(0)));
        d.lstDisPropRoadSigns.push_back(std::make_shared<DisPropRoadSign>(
            RoadSignType::ROADSIGN_01, RoadSignKind::AHEAD_ONLY, RoadSignHeadType::HEAD_CIRCLE,
            glm::vec3(10, 0, 6), 0, 0, 1, -3.5f));
        d.lstDisPropRoadLights.push_back(std::make_shared<DisPropRoadLight>(
            RoadLightType::ROADLIGHT_01, glm::vec3(20, 0, 6), 0, 1));
        d.lstDisPropBillBoards.push_back(std::make_shared<DisPropBillBoard>(
            BillBoardKind::BILLBOARD_01, BillBoardType::HIVE_GAME_01, glm::vec3(30, 0, -8), 0, 1,
            true, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0)));
        for (int detail : {1, 2, 3})
            d.lstDisPropEnvs.push_back(std::make_shared<DisPropEnv>(
                EnvType::TREE, detail, glm::vec3(10.0f * float(detail), 0, -20), glm::vec3(1),
                glm::quat(1, 0, 0, 0)));
        // Comes last because the builders read the district's lists during this call; a record
        // added later would not be built.
        AppCore::ResetServices_ForArea();
    }
    // The group object itself is counted, which is the leading 1 in the sums below.
    size_t group(const char* name) const { return countTree(realm()->findChild(name)); }
};

TEST_F(AreaWorld, EachBuilderMakesItsObjects) {
    EXPECT_EQ(group("goGround"), 21u);          // no sector before the first check
    EXPECT_EQ(group("goWalls"), 1u + 2u * 3u);  // wall, body, mesh
    EXPECT_EQ(group("goRoads"), 1u + 3u * 3u);  // road, body, mesh
    EXPECT_EQ(group("goRoadSigns"), 1u + 12u);  // sign, body, chest, 3 x (level, post, head)
    EXPECT_EQ(group("goRoadLights"), 1u + 4u);  // light, body, chest, mesh
    EXPECT_EQ(group("goBillBoards"), 1u + 6u);  // board, body, chest, post, head, arrow
    EXPECT_EQ(group("goHills"), 1u + 4u * 2u);  // hill, mesh
    // The three trees differ in detail and make 4, 6 and 6 objects, so the total is 17 with the
    // group.
    EXPECT_EQ(group("goEnvs"), 1u + 4u + 6u + 6u);
    EXPECT_EQ(group("goBorders"), 1u + 4u);
    // Two objects per shadow: 2 walls, 1 sign, 1 light, 1 billboard, 3 trees.
    EXPECT_EQ(countTree(shadows()), 1u + 8u * 2u);
    EXPECT_EQ(AppCore::thePC_Walls->dictWalls.size(), 2u);
    EXPECT_EQ(AppCore::thePC_Envs->dictEnvs.size(), 3u);
}

TEST_F(AreaWorld, TheAreaDispatchDrivesGroundSignsAndScenery) {
    // The camera must be in place before the check, since detail levels are worked out from where
    // it stands.
    placeCamera({10, 12, 30});
    core->timerCheck_Scene();
    // 289 is 17 times 17, against no sector at all before this first check.
    EXPECT_EQ(AppCore::thePC_Ground->dictSectors.size(), 289u);
    // The stain comes from the single ground record of SetUp, whose 1 is the stain and whose place
    // is sector 0, 0.
    EXPECT_EQ(AppCore::thePC_Ground->Get_Sector_By_SectorPos(0, 0)->ccvStainId, 1);
    auto& sign = *AppCore::thePC_RoadSigns->dictRoadSigns.at(1);
    EXPECT_NE(sign.theLowPoly.ccvLowPolyLevel, LowPolyLevel::NONE);
    auto& pine = *AppCore::thePC_Envs->dictEnvs.at(2);
    // The trees are at least 50 away along z (30 to -20), yet this one still shows its finest
    // level; a road sign at 45 is already down to level 10, so the two do not share their
    // switching distances.
    EXPECT_EQ(pine.theLowPoly.ccvLowPolyLevel, LowPolyLevel::POLY70);
}

}  // namespace
