// Hills and scenery: the hill ring, trees' scales, colliders, shadows and pictures, their
// detail switching, and ammunition hitting scenery or the ground.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/world/MbvEnv.h"
#include "game/world/PrsCore_Envs.h"
#include "game/world/PrsCore_Ground.h"
#include "game/world/PrsCore_Hills.h"
#include "world_fixture.h"

namespace {

using ih::EnvType;
using worldtest::expectVec;

// Each test puts its records into the district first and then resets the component, which builds
// the scenery from them.
class Scenery : public worldtest::WorldTest {
  protected:
    static ih::PrsCore_Envs* envs() { return ih::AppCore::thePC_Envs; }
    // Returns the entry with the highest id, which is the tree just added because its record is
    // last in the list. Models and pictures a test needs must be registered before this call. The
    // pointer is borrowed from dictEnvs.
    ih::MbvEnv* tree(int detail, const glm::vec3& scale, const glm::vec3& pos = {0, 0, 0}) {
        district->lstDisPropEnvs.push_back(std::make_shared<ih::DisPropEnv>(
            EnvType::TREE, detail, pos, scale, glm::quat(1, 0, 0, 0)));
        envs()->ResetComp(ih::SceneType::AREA);
        return envs()->dictEnvs.rbegin()->second.get();
    }
    // Collider sizes are local, so they are multiplied by the object's scale to compare them in
    // world units. This holds as long as the parents are not scaled.
    static glm::vec3 worldCollider(const ih::MbvEnv* e) {
        return e->colMain->size() * e->gameObject().transform().localScale();
    }
};

TEST_F(Scenery, PineOfScaleSevenTenths) {
    addModel("IronHive/Trees/Pine", {{"", {"mtrl_Pine"}}});
    addPicture("Meshes/Envs/Trees/Tree_02/Sprite_Tree_02");
    addPicture("Meshes/Envs/Trees/Tree_02/Shadow_Tree_02");
    ih::MbvEnv* e = tree(2, glm::vec3(0.7f));
    eng::GameObject& go = e->gameObject();
    EXPECT_EQ(go.name(), "goEnv_1");
    EXPECT_EQ(go.parent(), envs()->goEnvs.get());
    // The pine's mesh is scaled by 0.6 of the record: 0.7 x 0.6 = 0.42. The collider follows the
    // record instead and is 0.7 x 15 = 10.5 high, so its local height is 10.5 / 0.42 = 25.
    expectVec(go.transform().localScale(), glm::vec3(0.42f));
    expectVec(worldCollider(e), {0.7f, 10.5f, 0.7f});
    // The centre is half the height up, so the box stands on the ground instead of reaching below
    // it.
    EXPECT_NEAR(e->colMain->center().y * 0.42f, 10.5f / 2, 1e-4f);
    EXPECT_EQ(go.getComponent<eng::BoxCollider>(), e->colMain.get());
    EXPECT_EQ(e->rbUnit->mass(), 1000000.0f);
    // With all axes frozen the body cannot be pushed or turned by whatever hits it.
    EXPECT_EQ(e->rbUnit->constraints(), eng::kFreezeAll);

    ASSERT_TRUE(e->theLowPoly.goPoly70);
    EXPECT_EQ(e->theLowPoly.goPoly70->name(), "goPoly70");
    EXPECT_NE(material(e->theLowPoly.goPoly70.get(), "mtrl_Pine (Instance)"), nullptr);
    ASSERT_TRUE(e->theLowPoly.goPoly10);
    // The two levels share one limit: goPoly70 is the near mesh and goPoly10 the picture shown
    // beyond 80. Checking is switched on only for trees that have both.
    EXPECT_TRUE(e->theLowPoly.isCheck);
    EXPECT_TRUE(e->theLowPoly.isLookAt);
    EXPECT_EQ(e->theLowPoly.arrCamThres, std::vector<float>{80.0f});
    eng::GameObject* qd = e->theLowPoly.goPoly10->child(0);
    expectVec(qd->transform().localPosition(), {0, 11.27f, 0});
    expectVec(qd->transform().localScale(), {25, 25, 1});
    EXPECT_EQ(textureName(qd), "Sprite_Tree_02");
    ASSERT_NE(material(qd), nullptr);
    EXPECT_EQ(material(qd)->shader(), "sprite");

    eng::GameObject* sh = e->theLowPoly.goShadow.get();
    EXPECT_EQ(sh->name(), "goShadow_Env_1");
    // The shadow hangs under the common shadow group, not under the tree. It does not inherit the
    // tree's scale, so its quad carries it: 0.42 x 13 = 5.46. It must also be switched on and off
    // separately.
    EXPECT_EQ(sh->parent(), shadows());
    expectVec(sh->child(0)->transform().localScale(), glm::vec3(0.42f * 13));
    // Slightly above the ground, so that it does not coincide with the sectors at height 0.
    expectVec(sh->child(0)->transform().localPosition(), {0, 0.05f, 0});
    EXPECT_EQ(textureName(sh->child(0)), "Shadow_Tree_02");
    // Object, body, chest, mesh, picture level and its quad.
    EXPECT_EQ(countTree(&go), 6u);
}

TEST_F(Scenery, PalmHasNoPictureAndNeverSwitches) {
    ih::MbvEnv* e = tree(1, glm::vec3(1));
    expectVec(e->gameObject().transform().localScale(), glm::vec3(70));
    expectVec(worldCollider(e), {0.6f, 11, 0.6f});
    // The willow test registers no picture either and still gets this level, so it depends on the
    // kind of tree and not on which pictures are found.
    EXPECT_FALSE(e->theLowPoly.goPoly10);
    EXPECT_FALSE(e->theLowPoly.isCheck);
    // Far beyond 80, where a tree with two levels would switch. With no second level, hiding the
    // mesh would make the palm vanish.
    placeCamera({500, 0, 0});
    envs()->timerCheck_OneSec();
    EXPECT_TRUE(e->theLowPoly.goPoly70->activeSelf());
    EXPECT_TRUE(e->theLowPoly.goShadow->activeSelf());
    EXPECT_EQ(countTree(&e->gameObject()), 4u);
}

TEST_F(Scenery, WillowSwitchesToItsPictureBeyondEighty) {
    ih::MbvEnv* e = tree(3, glm::vec3(1), {10, 0, 10});
    // The distance is 90 - 10 = 80, exactly the limit, and the mesh still shows. Only the 80.5 of
    // the next step switches.
    placeCamera({10, 0, 90});
    envs()->timerCheck_OneSec();
    EXPECT_TRUE(e->theLowPoly.goPoly70->activeSelf());
    EXPECT_FALSE(e->theLowPoly.goPoly10->activeSelf());
    EXPECT_TRUE(e->theLowPoly.goShadow->activeSelf());

    placeCamera({10, 0, 90.5f});
    envs()->timerCheck_OneSec();
    EXPECT_FALSE(e->theLowPoly.goPoly70->activeSelf());
    EXPECT_TRUE(e->theLowPoly.goPoly10->activeSelf());
    EXPECT_FALSE(e->theLowPoly.goShadow->activeSelf());
    // The picture level faces the camera (+z from the tree).
    expectVec(e->theLowPoly.goPoly10->transform().forward(), {0, 0, 1});
}

TEST_F(Scenery, ZeroScaleGivesAZeroColliderNotADivisionByZero) {
    // The local size is the world size divided by the object's scale. With x at 0 that would be 0
    // / 0, which is NaN, so a zero scale has to give size 0.
    ih::MbvEnv* e = tree(2, glm::vec3(0.0f, 1.0f, 1.0f));
    EXPECT_EQ(e->colMain->size().x, 0.0f);
    EXPECT_TRUE(std::isfinite(e->colMain->size().y));
}

TEST_F(Scenery, OtherTypesUseTheRecordsScaleAndHaveNoMesh) {
    district->lstDisPropEnvs.push_back(std::make_shared<ih::DisPropEnv>(
        EnvType::ROCK, 1, glm::vec3(0), glm::vec3(2, 3, 4), glm::quat(1, 0, 0, 0)));
    envs()->ResetComp(ih::SceneType::AREA);
    ih::MbvEnv* e = envs()->dictEnvs.at(1).get();
    // The object gets twice the record's scale but the collider keeps the record's own size, so
    // the local size is 0.5 on each axis.
    expectVec(e->gameObject().transform().localScale(), {4, 6, 8});
    expectVec(worldCollider(e), {2, 3, 4});
    EXPECT_FALSE(e->theLowPoly.goPoly70);
    // Its shadow shows the blank placeholder, no picture.
    EXPECT_EQ(textureName(e->theLowPoly.goShadow->child(0)), "");
}

TEST_F(Scenery, AmmunitionExplodesOnTreesAndOnTheFloor) {
    ih::MbvEnv* e = tree(1, glm::vec3(1));
    auto* ground = ih::AppCore::thePC_Ground;
    ground->ResetComp(ih::SceneType::AREA);
    eng::GameObject* floor = ground->goBasements->findChild("goBasement");
    // The handler is called directly, without a physics step, once for a tree and once for the
    // floor. Each touch uses up its own ammunition and leaves one explosion, while the tree stays.
    for (eng::GameObject* touched : {&e->gameObject(), floor}) {
        eng::GameObject* ammo = eng::currentScene().createObject("goAmmo");
        ammo->transform().setPosition({1, 0.5f, 1});
        envs()->Collision_Ammo_To_Env(ammo, touched);
        EXPECT_TRUE(ammo->isDestroying());
    }
    EXPECT_EQ(explosions().size(), 2u);
    EXPECT_FALSE(e->gameObject().isDestroying());
}

TEST_F(Scenery, FourHillsFarAwayWithoutColliders) {
    addModel("Meshes/Envs/Hills/Hill_01/Hill_01a", {{"", {"mtrl_Hill"}}});
    auto* hills = ih::AppCore::thePC_Hills;
    hills->ResetComp(ih::SceneType::AREA);
    eng::GameObject* g = hills->goHills.get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->parent(), realm());
    ASSERT_EQ(g->childCount(), 4u);
    // The group, four hills and one mesh object under each: 1 + 4 x 2 = 9.
    EXPECT_EQ(countTree(g), 9u);
    const glm::vec3 at[] = {{0, -1, 4000}, {0, -1, -4500}, {4000, -1, 0}, {-4000, -1, 0}};
    for (size_t i = 0; i < 4; ++i) {
        eng::GameObject* h = g->child(i);
        EXPECT_EQ(h->name(), "goHill_" + std::to_string(i + 1));
        expectVec(h->transform().position(), at[i]);
        expectVec(h->transform().localScale(), {600, 225, 600});
        // The ring is built without colliders; the call to Gen_Hill further down passes true as
        // its last argument and gets one.
        EXPECT_FALSE(h->getComponent<eng::BoxCollider>());
        const eng::Material* m = material(h->child(0), "mtrl_Hill (Instance)");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->shader(), "unlit");
    }
    // Hill ids keep counting in the next scene; a hill asked at height 0 stands just below it.
    hills->ResetComp(ih::SceneType::AREA);
    EXPECT_EQ(hills->goHills->child(0)->name(), "goHill_5");
    eng::GameObject* low =
        hills->Gen_Hill(EnvType::HILL, 1, {7, 0, 7}, glm::quat(1, 0, 0, 0), glm::vec3(1), true);
    EXPECT_NEAR(low->transform().position().y, -0.002f, 1e-7f);
    const auto* col = low->getComponent<eng::BoxCollider>();
    ASSERT_NE(col, nullptr);
    expectVec(col->size(), {10.2f, 3, 10.2f});
    // Half the height of 3, so the box starts at the hill's foot.
    expectVec(col->center(), {0, 1.5f, 0});
    hills->ResetComp(ih::SceneType::MAIN);
    // Two resets for the AREA scene use ids 1 to 8 and the single hill takes 9. The MAIN scene
    // builds none and leaves the counter as it is.
    EXPECT_EQ(hills->ccvLast_HillId, 9);
}

}  // namespace
