// Walls, corner posts and road pieces: names, parents, placement, colliders, bodies, shadows,
// materials, and ammunition that hits a wall.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/euler.h"
#include "game/world/MbvRoad.h"
#include "game/world/MbvWall.h"
#include "game/world/PrsCore_Roads.h"
#include "game/world/PrsCore_Walls.h"
#include "world_fixture.h"

namespace {

using ih::DisPropWall;
using ih::WallType;
using worldtest::expectVec;

const char* const kWallMesh = "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_All";

class Walls : public worldtest::WorldTest {
  protected:
    // Adds one record at a fixed place, rebuilds every wall in the district's list and returns the
    // one with the highest id, which is the record just added. The list is not emptied here, so a
    // test that wants a single wall after several builds must clear it first.
    ih::MbvWall* build(int type, int width, float rotY, float scale, bool collider = true) {
        district->lstDisPropWalls.push_back(
            std::make_shared<DisPropWall>(type, ih::WallTextKind::WALL_BRICK_01,
                                          glm::vec3(10, 0.01f, -4), width, rotY, scale, collider));
        walls()->ResetComp(ih::SceneType::AREA);
        return walls()->dictWalls.rbegin()->second.get();
    }
    // Looked up through AppCore on each call, because the core's services are made anew around
    // every test and a kept pointer would not carry over.
    static ih::PrsCore_Walls* walls() { return ih::AppCore::thePC_Walls; }
    // The shadow's root stays at scale 1 and its first child, the quad, carries the whole size, so
    // this is the shadow's real size in the scene.
    static glm::vec3 quadScale(const ih::MbvWall* w) {
        return w->goShadow->child(0)->transform().localScale();
    }
};

TEST_F(Walls, StraightWallOfWidthTwenty) {
    addModel(kWallMesh, {{"plyBody_w020", {"mtrl_MainA"}}});
    addPicture("Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_Shadow_01");
    ih::MbvWall* w = build(WallType::WALL_01, 20, 90, 1.2f);
    ASSERT_NE(w, nullptr);
    eng::GameObject& go = w->gameObject();
    EXPECT_EQ(go.name(), "goWall1");
    EXPECT_EQ(go.parent(), walls()->goWalls.get());
    EXPECT_EQ(walls()->goWalls->parent(), realm());
    expectVec(go.transform().position(), {10, 0.01f, -4});
    EXPECT_NEAR(go.transform().eulerAngles().y, 90, 1e-3f);
    expectVec(go.transform().localScale(), glm::vec3(1.2f));

    ASSERT_TRUE(w->goPoly);
    EXPECT_EQ(w->goPoly->name(), "plyBody_w020");
    EXPECT_EQ(w->goPoly->parent(), w->goBody.get());
    // The model is stored with z up; 270 degrees about x turns its z axis to y, so the wall stands
    // upright.
    expectVec(w->goPoly->transform().localEulerAngles(), {270, 0, 0});
    // The model's width-20 piece, drawn in the wall's grey.
    const eng::Material* body = material(w->goPoly.get(), "mtrl_MainA (Instance)");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->color(), glm::vec4(0.95f, 0.95f, 0.95f, 1));

    ASSERT_TRUE(w->colMain);
    EXPECT_EQ(go.getComponent<eng::BoxCollider>(), w->colMain.get());
    // Sizes are local, before the wall's scale. Width 20 is four units of 6.35, giving 25.4, which
    // the scale of 1.2 makes 30.48 in the world. The centre sits at half the height, 0.635, so the
    // box rests on the wall's origin.
    expectVec(w->colMain->size(), {25.4f, 1.27f, 1.27f});
    expectVec(w->colMain->center(), {0, 0.635f, 0});
    EXPECT_TRUE(w->colMain->enabled());
    ASSERT_TRUE(w->rbUnit);
    EXPECT_EQ(go.getComponent<eng::Rigidbody>(), w->rbUnit.get());
    EXPECT_EQ(w->rbUnit->mass(), 1000000.0f);
    // With every axis frozen, the body stays where the builder put it, whatever pushes against it.
    EXPECT_EQ(w->rbUnit->constraints(), eng::kFreezeAll);

    ASSERT_TRUE(w->goShadow);
    EXPECT_EQ(w->goShadow->name(), "goShadow_Wall_1");
    // The shadow hangs under the common shadows object and not under its wall, so it inherits
    // nothing: the builder has to repeat the wall's position and turn, which the next checks
    // compare.
    EXPECT_EQ(w->goShadow->parent(), shadows());
    expectVec(w->goShadow->transform().localScale(), glm::vec3(1));
    expectVec(w->goShadow->transform().position(), {10, 0.01f, -4});
    EXPECT_NEAR(w->goShadow->transform().eulerAngles().y, 90, 1e-3f);
    // The wall's scale has to be worked into the quad: 20 * 2.04 * 1.2 = 48.96 long and 14.5 * 1.2
    // = 17.4 across.
    expectVec(quadScale(w), {48.96f, 17.4f, 1.2f});
    expectVec(w->goShadow->child(0)->transform().localPosition(), {0, 0.05f, 0});
    ASSERT_NE(material(w->goShadow->child(0)), nullptr);
    EXPECT_EQ(material(w->goShadow->child(0))->shader(), "sprite");
    EXPECT_EQ(textureName(w->goShadow->child(0)), "Wall_01a_Shadow_01");
}

TEST_F(Walls, WidthCodesAndShadowLengths) {
    // Widths 5, 10 and 15 expect a shadow of 2.04 per unit of width times the scale: 5 * 2.04 *
    // 1.2 = 12.24. Width 80 expects 172 at either scale. Width 15 has no piece of its own and
    // takes the 005 mesh, yet its shadow still follows the real width: 15 * 2.04 = 30.6.
    const struct {
        int width;
        float scale;
        const char* code;
        float shadowLength;
    } cases[] = {{5, 1.2f, "005", 12.24f}, {10, 1, "010", 20.4f}, {40, 1.2f, "040", 87},
                 {80, 1.2f, "080", 172},   {80, 2, "080", 172},   {15, 1, "005", 30.6f}};
    for (const auto& c : cases) {
        // Without this, each round would also rebuild the walls of the rounds before it.
        district->lstDisPropWalls.clear();
        ih::MbvWall* w = build(WallType::WALL_01, c.width, 0, c.scale);
        EXPECT_EQ(w->goPoly->name(), std::string("plyBody_w") + c.code) << c.width;
        EXPECT_NEAR(quadScale(w).x, c.shadowLength, 1e-3f) << c.width;
        EXPECT_NEAR(quadScale(w).y, 14.5f * c.scale, 1e-3f) << c.width;
    }
    // A width-80 wall of scale 1.2: its collider is 121.92 long in the world.
    district->lstDisPropWalls.clear();
    // 80 / 5 * 6.35 = 101.6 in local units, and 1.2 times that is 121.92, or sixteen road steps of
    // 7.62.
    ih::MbvWall* w = build(WallType::WALL_01, 80, 0, 1.2f);
    EXPECT_NEAR(w->colMain->size().x * 1.2f, 121.92f, 1e-3f);
}

TEST_F(Walls, CornerPostWithoutCollider) {
    // The corner is the whole model, not one child of it.
    addModel("Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a", {{"", {"mtrl_MainA"}}});
    ih::MbvWall* w = build(WallType::WALL_CORNER_01, 1, 0, 1.2f, false);
    expectVec(w->colMain->size(), {1.45f, 2.8f, 1.45f});
    expectVec(w->colMain->center(), {0, 1.4f, 0});
    // The collider is made and sized even when the record asks for none; it is only switched off.
    EXPECT_FALSE(w->colMain->enabled());
    // A post's shadow is a fixed 4 in each direction: the scale of 1.2 does not enter into it.
    expectVec(quadScale(w), {4, 4, 4});
    ASSERT_TRUE(w->goPoly);
    EXPECT_EQ(w->goPoly->name(), "WallCorner_01a");
    EXPECT_NE(material(w->goPoly.get(), "mtrl_MainA (Instance)"), nullptr);
}

// A second reset must replace the first one's walls, not add to them. The last id is then 3 and
// not 6, and the tree under goWalls holds 10 objects; leftovers would make it 19. Shadows have
// their own parent and are not in that count.
TEST_F(Walls, ResetTwiceStartsIdsAgain) {
    for (int i = 0; i < 3; ++i)
        district->lstDisPropWalls.push_back(std::make_shared<DisPropWall>(
            WallType::WALL_01, 11, glm::vec3(float(i) * 10, 0, 0), 10, 0, 1.2f, true));
    walls()->ResetComp(ih::SceneType::AREA);
    walls()->ResetComp(ih::SceneType::AREA);
    ASSERT_EQ(walls()->dictWalls.size(), 3u);
    EXPECT_EQ(walls()->dictWalls.begin()->first, 1);
    EXPECT_EQ(walls()->dictWalls.begin()->second->gameObject().parent(), walls()->goWalls.get());
    EXPECT_EQ(walls()->ccvLast_WallId, 3);
    // Per wall: the wall, its body and mesh; the shadow and its quad.
    EXPECT_EQ(countTree(walls()->goWalls.get()), 1u + 3u * 3u);
}

TEST_F(Walls, AmmunitionExplodesOnAWallAndGoes) {
    ih::MbvWall* w = build(WallType::WALL_01, 20, 0, 1.2f);
    eng::GameObject* ammo = eng::currentScene().createObject("goAmmo");
    ammo->transform().setPosition({3, 1, 2});
    // The handler is called directly, so no physics step is needed and a bare object can stand for
    // the ammunition.
    walls()->Collision_Ammo_To_Wall(ammo, &w->gameObject());
    const std::vector<ih::MbvExplosion*> fx = explosions();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0]->ccvEffectTypeId, ih::EffectType::Explosion_Standard);
    // The effect appears where the ammunition was, not at the wall's origin.
    expectVec(fx[0]->transform().position(), {3, 1, 2});
    expectVec(fx[0]->transform().localScale(), glm::vec3(0.2f));
    // Destroying only marks the object at this point, which is why it can still be asked here.
    EXPECT_TRUE(ammo->isDestroying());
    EXPECT_FALSE(w->gameObject().isDestroying());
}

class Roads : public worldtest::WorldTest {
  protected:
    static ih::PrsCore_Roads* roads() { return ih::AppCore::thePC_Roads; }
};

// Ids follow the order of the list, so the straight piece is 1 and the crosswalk 2. The straight
// piece's centre is 5.75 road steps out: 5.75 * 7.62 = 43.815.
TEST_F(Roads, StraightPieceIsStretchedAndCrosswalkIsNot) {
    addModel("Meshes/Envs/Roads/Roads/Road_01/Road_01a", {{"", {"mtrl_Road"}}});
    addModel("Meshes/Envs/Roads/CrossWalks/CrossWalk_01/CrossWalk_01a", {{"", {"mtrl_Road"}}});
    district->lstDisPropRoads.push_back(std::make_shared<ih::DisPropRoad>(
        ih::RoadType::ROAD_01, glm::vec3(43.815f, 0, 0), 90, 11, glm::vec2(1, 2)));
    district->lstDisPropRoads.push_back(std::make_shared<ih::DisPropRoad>(
        ih::RoadType::ROAD_CROSSWALK_01, glm::vec3(0, 0, 0), 0, 1, glm::vec2(0)));
    roads()->ResetComp(ih::SceneType::AREA);
    ASSERT_EQ(roads()->dictRoads.size(), 2u);
    // One root, then the road, its body and its mesh for each of the two records: 7 in all.
    EXPECT_EQ(countTree(roads()->goRoads.get()), 1u + 2u * 3u);

    ih::MbvRoad* r = roads()->dictRoads.at(1).get();
    EXPECT_EQ(r->gameObject().name(), "goRoad_1");
    EXPECT_EQ(r->gameObject().parent(), roads()->goRoads.get());
    EXPECT_EQ(r->ccvRoadTypeId, ih::RoadType::ROAD_01);
    EXPECT_EQ(r->vecPad, glm::vec2(1, 2));
    expectVec(r->gameObject().transform().position(), {43.815f, 0, 0});
    EXPECT_NEAR(r->gameObject().transform().eulerAngles().y, 90, 1e-3f);
    expectVec(r->goBody->transform().localPosition(), {0, 0.03f, 0});
    // Once turned upright the piece's length lies along z, so only z is stretched: 11 * 7.62 =
    // 83.82 long.
    expectVec(r->goBody->transform().localScale(), {1, 1, 11});
    expectVec(r->goPoly->transform().localEulerAngles(), {270, 0, 0});
    EXPECT_EQ(r->goPoly->name(), "Road_01a");
    const eng::Material* m = material(r->goPoly.get(), "mtrl_Road (Instance)");
    ASSERT_NE(m, nullptr);
    // The texture repeats as often as the mesh is stretched, so its pattern keeps its proportions
    // along the road.
    EXPECT_EQ(m->mainTextureScale(), glm::vec2(1, 11));
    EXPECT_EQ(m->shader(), "unlit");
    EXPECT_EQ(m->renderQueue(), 2031);
    EXPECT_FALSE(r->gameObject().getComponent<eng::BoxCollider>());

    ih::MbvRoad* cw = roads()->dictRoads.at(2).get();
    expectVec(cw->goBody->transform().localScale(), {1, 1, 1});
    ASSERT_NE(material(cw->goPoly.get()), nullptr);
    EXPECT_EQ(material(cw->goPoly.get())->mainTextureScale(), glm::vec2(1, 1));
}

// A type without a model still gets id 1, an object and a stretched body; only goPoly stays null,
// so code that walks the roads must test it before use.
TEST_F(Roads, UnknownTypeHasNoMeshButStillTakesItsPlace) {
    district->lstDisPropRoads.push_back(std::make_shared<ih::DisPropRoad>(
        ih::RoadType::NONE, glm::vec3(5, 0, 5), 0, 3, glm::vec2(0)));
    roads()->ResetComp(ih::SceneType::AREA);
    ih::MbvRoad* r = roads()->dictRoads.at(1).get();
    EXPECT_FALSE(r->goPoly);
    expectVec(r->goBody->transform().localScale(), {1, 1, 3});
}

}  // namespace
