// The ground: floor, far-ground ring, the sector grid and window, reuse by stain, the per-second
// check's movement rule and the stain fall-back; then the border outline and walls.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/MbvSector.h"
#include "game/world/PrsCore_Borders.h"
#include "game/world/PrsCore_Ground.h"
#include "world_fixture.h"

namespace {

using ih::PrsCore_Ground;
using worldtest::expectVec;

// A resource path without extension: addPicture adds the .png, while a loaded texture is named by
// the last part alone, Ground_01a_q70.
const char* const kPlainGround = "Images/Envs/Ground/Sector/Ground_01a_q70";

// Drives the ground by hand: a test places the camera, calls timerCheck_OneSec in place of the
// game's timer, then reads the sectors back from dictSectors or by their grid position.
class Ground : public worldtest::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The picture has to exist before the reset, because the far-ground ring built there
        // already draws it.
        addPicture(kPlainGround);
        ground = ih::AppCore::thePC_Ground;
        ground->ResetComp(ih::SceneType::AREA);
    }
    // Counts the sectors in use. The dictionary also keeps hidden ones that wait for reuse, so its
    // size alone does not tell how many are shown.
    size_t enabledCount() const {
        size_t n = 0;
        for (const auto& [id, s] : ground->dictSectors) n += s->ccvIsEnable ? 1 : 0;
        return n;
    }
    PrsCore_Ground* ground = nullptr;
};

// Index 0 holds up to 10 on either side, and each further index covers 20 more, mirrored for
// negative positions: 29.9 is still 1 and 30.5 is 2. The index changes slightly before the drawn
// edge at 10.5, so 10.4 already counts as 1.
TEST(GroundGrid, CoordinateToSectorIndex) {
    const struct {
        float p;
        int k;
    } cases[] = {{0, 0},     {10, 0},      {-10, 0},     {10.4f, 1},  {10.5f, 1},  {29.9f, 1},
                 {30.5f, 2}, {-10.5f, -1}, {-30.6f, -2}, {170.6f, 9}, {-29.9f, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(PrsCore_Ground::Convert_EachPos_To_SectorPos(c.p), c.k) << "at " << c.p;
    // A camera far off the map or with a broken position gives a safe index.
    EXPECT_EQ(PrsCore_Ground::Convert_EachPos_To_SectorPos(1e12f), 100000000);
    // NaN has no nearest index and falls back to the centre. The far position above is capped
    // instead, since 1e12 / 20 = 5e10 would not fit a 32-bit int.
    EXPECT_EQ(PrsCore_Ground::Convert_EachPos_To_SectorPos(std::nanf("")), 0);
}

// Positions past the end wrap by the length of the code: 12 in ten digits is position 2, the digit
// 4. The code both begins and ends with 3, so the -1 case fits either end.
TEST(GroundGrid, TerrainCodeDigitWrapsAndEmptyCodeIsZero) {
    EXPECT_EQ(PrsCore_Ground::Get_IterA("3141592653", 2), 4);
    EXPECT_EQ(PrsCore_Ground::Get_IterA("3141592653", 12), 4);
    EXPECT_EQ(PrsCore_Ground::Get_IterA("3141592653", -1), 3);
    EXPECT_EQ(PrsCore_Ground::Get_IterA("", 5), 0);
}

TEST_F(Ground, ResetBuildsFloorAndFarGroundRing) {
    EXPECT_EQ(countTree(ground->goGround.get()), 21u);  // 3 groups, floor, ring, 8 x 2
    eng::GameObject* floor = ground->goBasements->findChild("goBasement");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->tag(), "Ground");
    expectVec(floor->transform().position(), {0, -0.5f, 0});
    const auto* col = floor->getComponent<eng::BoxCollider>();
    ASSERT_NE(col, nullptr);
    // The collider's size is multiplied by the transform's scale, so the floor spans 3000 x 3000 =
    // 9,000,000 units each way while staying 1 high.
    expectVec(col->size(), {3000, 1, 3000});
    expectVec(floor->transform().localScale(), {3000, 1, 3000});
    // The top face lies at y 0 and the floor reaches far beyond any district.
    const float top = floor->transform().position().y +
                      (col->center().y + col->size().y / 2) * floor->transform().lossyScale().y;
    // With the collider centred on its object this is -0.5 + 0.5 * 1 = 0, the height at which the
    // sectors lie.
    EXPECT_NEAR(top, 0.0f, 1e-6f);
    // The floor only collides; what is seen comes from the sectors and the ring.
    EXPECT_FALSE(floor->getComponent<eng::MeshRenderer>());

    eng::GameObject* ring = ground->goBasementCorners.get();
    // The ring lies 0.2 below the sectors, so that where the two overlap the sectors cover it and
    // the surfaces do not compete at one depth.
    EXPECT_NEAR(ring->transform().localPosition().y, -0.2f, 1e-6f);
    ASSERT_EQ(ring->childCount(), 8u);
    eng::GameObject* ne = ring->findChild("goBasementCorner_NorthEast");
    ASSERT_NE(ne, nullptr);
    // The hole in the ring is 300 wide, so its edge is at 150; half of a 3000-wide tile more puts
    // the centre at 150 + 1500 = 1650.
    expectVec(ne->transform().localPosition(), {1650, 0, 1650});
    expectVec(ne->transform().localScale(), {3000, 1, 3000});
    // The lookup goes by exact name, so the spelling here has to match the one the ground gives
    // the object.
    ASSERT_NE(ring->findChild("goBasementCorner_NortWest"), nullptr);
    const eng::Material* m = material(ne->child(0));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader(), "unlit");
    EXPECT_EQ(textureName(ne->child(0)), "Ground_01a_q70");
    EXPECT_EQ(m->mainTextureScale(), glm::vec2(10, 10));
    // The quad lies flat: its own forward axis points down.
    expectVec(ne->child(0)->transform().forward(), {0, -1, 0});
    // North covers the strip above the hole: 300 wide in x, 3000 deep in z.
    eng::GameObject* north = ring->findChild("goBasementCorner_North");
    expectVec(north->transform().localScale(), {300, 1, 3000});
}

TEST_F(Ground, FirstCheckFillsTheWindowWithoutCameraMovement) {
    placeCamera({0, 0, 0});
    // One check is enough to fill the window. The movement rule applies only to later checks,
    // otherwise a camera that stands still would never get any ground.
    ground->timerCheck_OneSec();
    ASSERT_EQ(ground->dictSectors.size(), 289u);  // 17 x 17
    ih::MbvSector* centre = ground->Get_Sector_By_SectorPos(0, 0);
    ASSERT_NE(centre, nullptr);
    // Column 0 and row 0 are 21 wide and the others 20. The extra unit pushes every other centre
    // out by a half: 10.5 + 10 = 20.5 for index 1, and 8 * 20 + 0.5 = 160.5 for index 8.
    EXPECT_EQ(centre->ccvWidth, 21);
    EXPECT_EQ(centre->ccvHeight, 21);
    expectVec(centre->gameObject().transform().position(), {0, 0, 0});
    // The quad is drawn in its own x and y, so the sector's height goes into the y scale and z
    // stays 1.
    expectVec(centre->qdSector->transform().localScale(), {21, 21, 1});
    ih::MbvSector* east = ground->Get_Sector_By_SectorPos(1, 0);
    ASSERT_NE(east, nullptr);
    expectVec(east->gameObject().transform().position(), {20.5f, 0, 0});
    EXPECT_EQ(east->ccvWidth, 20);
    EXPECT_EQ(east->ccvHeight, 21);
    ih::MbvSector* corner = ground->Get_Sector_By_SectorPos(-8, 8);
    ASSERT_NE(corner, nullptr);
    expectVec(corner->gameObject().transform().position(), {-160.5f, 0, 160.5f});
    // The window reaches 8 sectors to each side, so 8 + 1 + 8 = 17 per axis, and index 9 has no
    // sector.
    EXPECT_EQ(ground->Get_Sector_By_SectorPos(9, 0), nullptr);

    const eng::Material* qm = material(centre->qdSector.get());
    ASSERT_NE(qm, nullptr);
    EXPECT_EQ(qm->renderQueue(), 2021);
    EXPECT_EQ(qm->shader(), "unlit");
    EXPECT_EQ(centre->qdSector->name(), "qdSector_" + std::to_string(centre->ccvSectorId));
    // Each sector adds three objects, itself and two below it, under the one grouping object.
    EXPECT_EQ(countTree(ground->goSectors.get()), 1u + 289u * 3u);
}

TEST_F(Ground, SectorsTileTheGroundWithoutGapsOrOverlaps) {
    placeCamera({0, 0, 0});
    ground->timerCheck_OneSec();
    // Packs a sector's borders into one vector: x and y are its low and high edge along x, z and w
    // those along z.
    auto edges = [&](int x, int z) {
        ih::MbvSector* s = ground->Get_Sector_By_SectorPos(x, z);
        const glm::vec3 c = s->gameObject().transform().position();
        return glm::vec4(c.x - s->ccvWidth / 2.0f, c.x + s->ccvWidth / 2.0f,
                         c.z - s->ccvHeight / 2.0f, c.z + s->ccvHeight / 2.0f);
    };
    // Stops at 7 because each pass compares a sector with its neighbour k + 1, so the last seam is
    // the one between 7 and 8.
    for (int k = -8; k < 8; ++k) {
        EXPECT_NEAR(edges(k, 0).y, edges(k + 1, 0).x, 1e-4f) << "column " << k;
        EXPECT_NEAR(edges(0, k).w, edges(0, k + 1).z, 1e-4f) << "row " << k;
    }
    // Column 1 reaches from 10.5 to 30.5, column -1 from -30.5 to -10.5.
    EXPECT_NEAR(edges(1, 0).x, 10.5f, 1e-4f);
    EXPECT_NEAR(edges(1, 0).y, 30.5f, 1e-4f);
    EXPECT_NEAR(edges(-1, 0).x, -30.5f, 1e-4f);
}

TEST_F(Ground, CheckRunsOnlyAfterTwoUnitsOfMovement) {
    placeCamera({0, 10, 0});
    ground->timerCheck_OneSec();
    const glm::vec3 first = ground->vecPosLastCheck;
    // Movement is measured from the place of the last check, not from the second before. After
    // five seconds the camera is 5 * 0.38 = 1.9 away, still under 2.
    for (int s = 1; s <= 5; ++s) {  // 1.9 per second never triggers one check
        placeCamera({0.38f * static_cast<float>(s), 10, 0});
        ground->timerCheck_OneSec();
        EXPECT_EQ(ground->vecPosLastCheck, first) << "second " << s;
    }
    // Only 0.12 or less is added since the last second, but the distance from the last check is
    // now exactly 2, which is enough. The new position then becomes the reference.
    placeCamera({2.0f, 10, 0});
    ground->timerCheck_OneSec();
    EXPECT_EQ(ground->vecPosLastCheck, glm::vec3(2, 10, 0));
}

TEST_F(Ground, NoCheckBeforeTheCameraRigIsPlaced) {
    placeCamera({0, 5, 0});
    core->isCamRigPlaced = false;  // the rig has neither followed a vehicle nor been set free
    ground->timerCheck_OneSec();
    EXPECT_TRUE(ground->dictSectors.empty());
    // A move of 10 is well past the 2-unit rule, so it is the missing placement of the rig that
    // holds the check back.
    placeCamera({10, 5, 0});
    ground->timerCheck_OneSec();
    EXPECT_TRUE(ground->dictSectors.empty());
    // Once set free, the rig keeps the check running.
    rig->FocusToFree();
    placeCamera({0, 5, 0});
    ground->timerCheck_OneSec();
    EXPECT_FALSE(ground->dictSectors.empty());
}

TEST_F(Ground, TilesGiveTheirStainAndMissingTilesPlainGround) {
    // The arguments begin with the stain, the sector's x and its z. The first two tiles claim the
    // same sector (1, 0) with stains 2 and 3, and the third gives (0, 1) the stain 7.
    district->lstDisPropGrounds.push_back(std::make_shared<ih::DisPropGround>(2, 1, 0, 90));
    district->lstDisPropGrounds.push_back(std::make_shared<ih::DisPropGround>(3, 1, 0, 0));
    district->lstDisPropGrounds.push_back(std::make_shared<ih::DisPropGround>(7, 0, 1, 0));
    placeCamera({0, 5, 0});
    ground->timerCheck_OneSec();
    // The first tile listed for a sector wins.
    EXPECT_EQ(ground->Get_Sector_By_SectorPos(1, 0)->ccvStainId, 2);
    EXPECT_EQ(ground->Get_Sector_By_SectorPos(2, 0)->ccvStainId, 0);
    EXPECT_EQ(textureName(ground->Get_Sector_By_SectorPos(2, 0)->qdSector.get()), "Ground_01a_q70");
    // An unknown stain keeps the blank point-filtered placeholder of the sector's size.
    const eng::Material* odd = material(ground->Get_Sector_By_SectorPos(0, 1)->qdSector.get());
    ASSERT_NE(odd, nullptr);
    ASSERT_NE(odd->mainTexture(), nullptr);
    // A texture loaded from a picture carries the file's name, so an empty name shows that the
    // placeholder is still in place.
    EXPECT_EQ(odd->mainTexture()->name(), "");
    EXPECT_EQ(odd->mainTexture()->width(), 20);
    EXPECT_EQ(odd->mainTexture()->filter(), eng::FilterMode::Point);
}

TEST_F(Ground, HiddenSectorsAreReusedOnlyForTheSameStain) {
    // A stained tile just beyond the first window, and one of another stain beyond the next.
    district->lstDisPropGrounds.push_back(std::make_shared<ih::DisPropGround>(1, -8, 0, 0));
    // The first window spans columns -8 to 8, so the stain-1 tile at -8 is built by the first
    // check. Column 17 comes in only with the second one: x 400 is column 20, whose window spans
    // 12 to 28.
    district->lstDisPropGrounds.push_back(std::make_shared<ih::DisPropGround>(2, 17, 0, 0));
    placeCamera({0, 5, 0});
    ground->timerCheck_OneSec();
    const size_t made = ground->dictSectors.size();
    ASSERT_EQ(made, 289u);

    // Far east: every old sector is hidden, the window refilled from the pool of plain ones.
    placeCamera({400, 5, 0});
    ground->timerCheck_OneSec();
    // The two windows share no column, so none of the old sectors stays in its place and all 289
    // shown ones are newly placed.
    EXPECT_EQ(enabledCount(), 289u);
    // The stain-2 tile had no hidden sector of its stain: one new sector. The stain-1 sector
    // stays hidden, and the 288 plain ones were reused.
    EXPECT_EQ(ground->dictSectors.size(), made + 1);
    ih::MbvSector* s2 = ground->Get_Sector_By_SectorPos(17, 0);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->ccvStainId, 2);
    // Ids count up from 1 in order of creation, so the one sector added after 289 is number 290.
    EXPECT_EQ(s2->ccvSectorId, static_cast<int>(made) + 1);
    ih::MbvSector* stain1 = ground->Get_DisableSector_By_StainId(1);
    ASSERT_NE(stain1, nullptr);
    EXPECT_FALSE(stain1->gameObject().activeSelf());
    // Hiding a sector clears its grid position: x reads 0 and no longer the -8 at which it was
    // built.
    EXPECT_EQ(stain1->ccvSectorX, 0);
    // A reused sector takes the size of its new place.
    ih::MbvSector* row0 = ground->Get_Sector_By_SectorPos(20, 0);
    // Reuse has to set the size again, because a sector may move between the 21-wide centre lines
    // and the 20-wide rest. This one is in row 0 but not in column 0, hence 20 by 21.
    EXPECT_EQ(row0->ccvWidth, 20);
    EXPECT_EQ(row0->ccvHeight, 21);
    expectVec(row0->qdSector->transform().localScale(), {20, 21, 1});
}

TEST_F(Ground, ResetIsOnlyForTheAreaScene) {
    ih::AppCore::Reset();
    // The reset renews the shared game objects, so the pointer kept by SetUp must be fetched again
    // before use.
    ground = ih::AppCore::thePC_Ground;
    ground->ResetComp(ih::SceneType::MAIN);
    EXPECT_FALSE(ground->goGround);
    ground->timerCheck_OneSec();  // nothing to check, and no crash
    EXPECT_TRUE(ground->dictSectors.empty());
}

// The borders are built from the district's two corners during ResetComp, so each test sets the
// corners first.
class Borders : public worldtest::WorldTest {};

TEST_F(Borders, OutlineAndFourInvisibleWalls) {
    district->vecBorderA = {-250, -70};
    district->vecBorderB = {500, 70};
    auto* borders = ih::AppCore::thePC_Borders;
    borders->ResetComp(ih::SceneType::AREA);
    eng::GameObject* go = borders->goBorders.get();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->parent(), realm());
    // The outline is a component of the borders object itself, so the tree holds only that object
    // and its four walls.
    EXPECT_EQ(countTree(go), 5u);

    const auto* line = borders->lrBorders.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(go->getComponent<eng::LineRenderer>(), line);
    // Four corners need five points: the last repeats the first to close the outline.
    ASSERT_EQ(line->positions.size(), 5u);
    expectVec(line->positions[0], {-250, 0.2f, -70});
    expectVec(line->positions[1], {-250, 0.2f, 70});
    expectVec(line->positions[2], {500, 0.2f, 70});
    expectVec(line->positions[3], {500, 0.2f, -70});
    expectVec(line->positions[4], line->positions[0]);
    EXPECT_NEAR(line->widthMultiplier, 0.02f, 1e-6f);
    EXPECT_EQ(line->startColor, glm::vec4(1, 0, 0, 0.4f));
    ASSERT_NE(line->material, nullptr);
    EXPECT_EQ(line->material->shader(), "sprite");

    const struct {
        glm::vec3 pos;
        float heading;
        float length;
    } want[] = {{{-250, 7.5f, 0}, 0, 140},
                {{500, 7.5f, 0}, 0, 140},
                {{125, 7.5f, 70}, 90, 750},
                {{125, 7.5f, -70}, 90, 750}};
    // The walls are checked by child order: low x, high x, high z, low z. Their lengths are the
    // rectangle's sides, 70 + 70 = 140 and 500 + 250 = 750, and 125 is the middle between -250 and
    // 500.
    for (size_t i = 0; i < 4; ++i) {
        eng::GameObject* wall = go->child(i);
        expectVec(wall->transform().position(), want[i].pos);
        EXPECT_NEAR(wall->transform().eulerAngles().y, want[i].heading, 1e-3f);
        // A wall's length runs along its own z, so the two that follow x need the heading of 90.
        // At 15 high, a centre at 7.5 stands it on the ground.
        expectVec(wall->transform().localScale(), {0.02f, 15, want[i].length});
        const auto* col = wall->getComponent<eng::BoxCollider>();
        ASSERT_NE(col, nullptr);
        EXPECT_TRUE(col->enabled());
        const auto* drawn = wall->getComponent<eng::MeshRenderer>();
        // The wall must block without being seen, so either no renderer or a disabled one will do.
        EXPECT_TRUE(!drawn || !drawn->enabled());
        EXPECT_EQ(wall->tag(), "Untagged");
    }
}

TEST_F(Borders, SideWallsCloseARectangleThatIsNotCentredOnZZero) {
    district->vecBorderA = {-100, 0};
    district->vecBorderB = {100, 60};
    auto* borders = ih::AppCore::thePC_Borders;
    borders->ResetComp(ih::SceneType::AREA);
    // The side wall's centre is the middle of the z range, (0 + 60) / 2 = 30. A wall left at z 0
    // would pass the symmetric test above but leave half of this side open.
    expectVec(borders->goBorders->child(0)->transform().position(), {-100, 7.5f, 30});
}

}  // namespace
