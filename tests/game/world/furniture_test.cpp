// Road signs (levels, heads, pictures, texts, detail switching), road lights and billboards.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene_manager.h"
#include "game/core/User.h"
#include "game/lang/MbvLangFollower.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_TemplatePaths.h"
#include "game/world/MbvBillBoard.h"
#include "game/world/MbvRoadLight.h"
#include "game/world/MbvRoadSign.h"
#include "game/world/PrsCore_BillBoards.h"
#include "game/world/PrsCore_RoadLights.h"
#include "game/world/PrsCore_RoadSigns.h"
#include "game/world/WorldTemplates.h"
#include "world_fixture.h"

namespace {

using ih::RoadSignHeadType;
using ih::RoadSignKind;
using worldtest::expectVec;

const char* const kSignMesh = "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSign_01a";

class RoadSigns : public worldtest::WorldTest {
  protected:
    // Every sign stands at (4, 0, 6) with a yaw of 90 and size 1. rotZ turns only the heads, and
    // posY shifts only the body beneath the sign object.
    ih::MbvRoadSign* sign(int head, int kind, float rotZ = 0, float posY = 0) {
        return signs()->Gen_RoadSign(ih::RoadSignType::ROADSIGN_01, kind, head, {4, 0, 6}, 90, rotZ,
                                     1, posY);
    }
    static ih::PrsCore_RoadSigns* signs() { return ih::AppCore::thePC_RoadSigns; }
    void SetUp() override {
        WorldTest::SetUp();
        // Gives the signs their parent object and restarts the ids, so the first sign of each test
        // is number 1.
        signs()->ResetComp(ih::SceneType::AREA);
    }
};

TEST_F(RoadSigns, CircleSignScaleBodyShadowAndLevels) {
    ih::MbvRoadSign* s =
        sign(RoadSignHeadType::HEAD_CIRCLE, RoadSignKind::MAXIMUM_SPEED_30, 0, -3.5f);
    eng::GameObject& go = s->gameObject();
    EXPECT_EQ(go.name(), "goRoadSign_1");
    EXPECT_EQ(go.parent(), signs()->goRoadSigns.get());
    // A requested size of 1 becomes a scale of 0.15, and all local measures below are multiplied
    // by it: under an unscaled parent the 9 high collider is 1.35 high in the world.
    expectVec(go.transform().localScale(), glm::vec3(0.15f));
    expectVec(s->goBody->transform().localPosition(), {0, -3.5f, 0});
    EXPECT_EQ(s->goChest->parent(), s->goBody.get());
    ASSERT_TRUE(s->colMain);
    EXPECT_EQ(go.getComponent<eng::BoxCollider>(), s->colMain.get());
    expectVec(s->colMain->size(), {0.2f, 9, 0.2f});
    // Half the height of 9, so the box starts at the sign's origin. The collider sits on the sign
    // object, not on goBody, and the body's shift of -3.5 does not move it.
    expectVec(s->colMain->center(), {0, 4.5f, 0});
    ASSERT_TRUE(s->rbUnit);
    EXPECT_EQ(go.getComponent<eng::Rigidbody>(), s->rbUnit.get());
    EXPECT_EQ(s->rbUnit->constraints(), eng::kFreezeAll);

    eng::GameObject* sh = s->theLowPoly.goShadow.get();
    ASSERT_NE(sh, nullptr);
    EXPECT_EQ(sh->name(), "goShadow_RoadSign_1");
    // Being outside the sign's own tree, the shadow does not inherit its yaw and must be given the
    // same 90 degrees itself.
    EXPECT_EQ(sh->parent(), shadows());
    // 1.3 belongs to the circle head; other head shapes get their own shadow scale.
    expectVec(sh->child(0)->transform().localScale(), glm::vec3(1.3f));
    expectVec(sh->child(0)->transform().localPosition(), {0, 0.05f, 0.08f});
    EXPECT_NEAR(sh->transform().eulerAngles().y, 90, 1e-3f);

    ASSERT_EQ(s->goChest->childCount(), 3u);
    EXPECT_EQ(s->goChest->child(0)->name(), "goPoly_All10");
    // The levels are stored from coarse to fine as children 0, 1 and 2, and other tests here
    // address them by that index.
    EXPECT_EQ(s->theLowPoly.goPoly10.get(), s->goChest->child(0));
    EXPECT_EQ(s->theLowPoly.goPoly40.get(), s->goChest->child(1));
    EXPECT_EQ(s->theLowPoly.goPoly70.get(), s->goChest->child(2));
    EXPECT_TRUE(s->theLowPoly.isCheck);
    // A new sign shows all three levels at once; the first per-second check picks one.
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(s->goChest->child(i)->activeSelf());
    // The sign and its shadow: 1 + body + chest + 3 x (level, post, head); 2 shadow objects.
    EXPECT_EQ(countTree(&go), 12u);
    EXPECT_EQ(countTree(sh), 2u);
}

TEST_F(RoadSigns, HeadsByShapeSitAtTheLowestHeadsHeightAndTurn) {
    // Registered before sign() below, which copies the post and heads from this model. There is
    // one head per level, told apart by the ending of its name.
    addModel(kSignMesh, {{"plySign_Post", {"mtrl_Sign_Post"}},
                         {"plySign_Head_006_Lp10", {"mtrl_RoadSign_Front"}},
                         {"plySign_Head_006_Lp40", {"mtrl_RoadSign_Front"}},
                         {"plySign_Head_006_Lp70", {"mtrl_RoadSign_Front"}}});
    addPicture("Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_01b");
    // This head and the level-70 head get different heights, 7.25 and 9, so the loop can tell
    // whose height was used: all three must end up at 7.25.
    ih::WorldTemplates::SetStandInChildPose(kSignMesh, "plySign_Head_006_Lp10", {0, 7.25f, 0.3f},
                                            eng::quatFromEuler({0, 0, 45}));
    ih::WorldTemplates::SetStandInChildPose(kSignMesh, "plySign_Head_006_Lp70", {0, 9, 0},
                                            glm::quat(1, 0, 0, 0));
    ih::MbvRoadSign* s = sign(RoadSignHeadType::HEAD_RECT2, RoadSignKind::AHEAD_ONLY, 30);
    // Where the level-10 head sits in the resource (the stand-in above until models load).
    const float headY =
        ih::WorldTemplates::TemplateChildPosition(kSignMesh, "plySign_Head_006_Lp10").y;
    const char* levels[] = {"10", "40", "70"};
    for (size_t i = 0; i < 3; ++i) {
        eng::GameObject* head = s->goChest->child(i)->findChild("goHead");
        ASSERT_NE(head, nullptr);
        // The level's own head of the model, showing the sign's picture on its front.
        expectVec(head->transform().localPosition(), {0, headY, 0.116f});
        // The requested angle replaces the one in the resource: the level-10 head was registered
        // with 45 degrees, and adding would give 75.
        expectVec(head->transform().localEulerAngles(), {0, 0, 30});
        const eng::Material* front = material(head, "mtrl_RoadSign_Front (Instance)");
        ASSERT_NE(front, nullptr) << levels[i];
        EXPECT_EQ(textureName(head, "mtrl_RoadSign_Front (Instance)"), "RoadSignText_01b");
        EXPECT_EQ(front->shader(), "sprite");
        EXPECT_EQ(front->color(), glm::vec4(0.99f, 0.99f, 0.99f, 1));
        // The post keeps its own material.
        eng::GameObject* post = s->goChest->child(i)->findChild("goPost");
        ASSERT_NE(post, nullptr);
        EXPECT_NE(material(post, "mtrl_Sign_Post (Instance)"), nullptr);
        EXPECT_EQ(material(post, "mtrl_RoadSign_Front (Instance)"), nullptr);
    }
    // The shadow grows with the head shape: 1.8 for this one against 1.0 for HEAD_RECT1.
    EXPECT_NEAR(signs()->Get_SignShadow_Scale_By_HeadType(RoadSignHeadType::HEAD_RECT2).x, 1.8f,
                1e-6f);
    EXPECT_NEAR(signs()->Get_SignShadow_Scale_By_HeadType(RoadSignHeadType::HEAD_RECT1).x, 1.0f,
                1e-6f);
}

TEST_F(RoadSigns, PictureByKind) {
    const struct {
        int kind;
        const char* file;
    } cases[] = {{RoadSignKind::AHEAD_ONLY, "RoadSignText_01b"},
                 {RoadSignKind::MATCH_ENERGY_01, "RoadSignText_02a"},
                 {RoadSignKind::MATCH_ENERGY_02, "RoadSignText_02b"},
                 {RoadSignKind::STOP, "RoadSignText_01a"},
                 {RoadSignKind::NONE, "RoadSignText_01a"}};
    // NONE gives the same picture as STOP, so a sign without a kind still gets a valid path.
    for (const auto& c : cases)
        EXPECT_EQ(ih::Lib_ImagePaths::Get_ImagePath_By_RoadSignText_SignKindId(c.kind),
                  std::string("Meshes/Envs/Roads/RoadSigns/RoadSign_01/") + c.file);
}

TEST_F(RoadSigns, DetailAndShadowFollowTheCameraEverySecond) {
    ih::MbvRoadSign* s = sign(RoadSignHeadType::HEAD_CIRCLE, RoadSignKind::STOP);
    const struct {
        float dist;
        int level;
        bool shadow;
    } cases[] = {{30, 40, true}, {45, 10, false}, {10, 70, true}, {40, 40, true}};
    // The level depends on distance alone: 10 gives 70, both 30 and 40 give 40, and 45 gives 10.
    // The cases jump near and far so that the level must change in both directions, and the shadow
    // is hidden only at the coarsest level.
    for (const auto& c : cases) {
        placeCamera(glm::vec3(4, 0, 6) + glm::vec3(0, 0, c.dist));
        signs()->timerCheck_OneSec();
        EXPECT_EQ(s->theLowPoly.ccvLowPolyLevel, c.level) << c.dist;
        EXPECT_EQ(s->theLowPoly.goShadow->activeSelf(), c.shadow) << c.dist;
        // Counts the levels that are showing, as a switch must also hide the previous one; two at
        // once would draw the sign twice.
        int on = 0;
        for (size_t i = 0; i < 3; ++i) on += s->goChest->child(i)->activeSelf() ? 1 : 0;
        EXPECT_EQ(on, 1) << c.dist;
    }
    // A sign taken out of the pass keeps what it shows.
    s->theLowPoly.calcType = 0;
    placeCamera({4, 0, 100});
    signs()->timerCheck_OneSec();
    EXPECT_EQ(s->theLowPoly.ccvLowPolyLevel, 40);
}

TEST_F(RoadSigns, TextIsAddedOnceAndReplaced) {
    ih::MbvRoadSign* s = sign(RoadSignHeadType::HEAD_RECT2, RoadSignKind::MATCH_ENERGY_01);
    // The text hangs on the sign object itself, beside goBody, so it is not part of any detail
    // level and stays when levels switch.
    s->AddText({0, 8, -0.3f}, glm::vec3(0.5f), {1, 1, 0, 1}, "", 40, eng::HorizontalAlign::Center,
               eng::TextAlign::MiddleCenter, "60");
    ASSERT_TRUE(s->goText);
    EXPECT_EQ(s->goText->parent(), &s->gameObject());
    expectVec(s->goText->transform().localEulerAngles(), {0, 180, 0});
    expectVec(s->goText->transform().localPosition(), {0, 8, -0.3f});
    ASSERT_TRUE(s->txtMesh);
    EXPECT_EQ(s->goText->getComponent<eng::TextMesh>(), s->txtMesh.get());
    s->SetText("59");
    EXPECT_EQ(s->txtMesh->text(), "59");
    // SetText changes the words only; size and colour stay as AddText set them.
    EXPECT_EQ(s->txtMesh->fontSize(), 40);
    EXPECT_EQ(s->txtMesh->color(), glm::vec4(1, 1, 0, 1));
    s->AddText({0, 8, -0.3f}, glm::vec3(0.5f), {1, 1, 0, 1}, "", 40, eng::HorizontalAlign::Center,
               eng::TextAlign::MiddleCenter, "58");
    EXPECT_EQ(s->gameObject().childCount(), 2u);  // goBody and one goText
    std::vector<eng::TextMesh*> texts;
    // Collects text components from goText downwards. A second AddText must leave one in place, or
    // the old and new numbers would be drawn over each other.
    s->goText->getComponentsInChildren(texts);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(s->txtMesh->text(), "58");
}

TEST_F(RoadSigns, ResetBuildsTheDistrictsSignsWithFreshIds) {
    district->lstDisPropRoadSigns.push_back(std::make_shared<ih::DisPropRoadSign>(
        ih::RoadSignType::ROADSIGN_01, RoadSignKind::AHEAD_ONLY, RoadSignHeadType::HEAD_CIRCLE,
        glm::vec3(1, 0, 1), 0, 0, 1, -3.5f));
    signs()->ResetComp(ih::SceneType::AREA);
    // The second reset has to drop the signs of the first and restart the counter. Otherwise there
    // would be two entries, or the sign would be number 2.
    signs()->ResetComp(ih::SceneType::AREA);
    ASSERT_EQ(signs()->dictRoadSigns.size(), 1u);
    EXPECT_EQ(signs()->dictRoadSigns.at(1)->gameObject().name(), "goRoadSign_1");
}

class Furniture : public worldtest::WorldTest {};

TEST_F(Furniture, RoadLight) {
    auto* lights = ih::AppCore::thePC_RoadLights;
    addModel("Meshes/Envs/Roads/RoadLights/RoadLight_01/RoadLight_01a",
             {{"", {"mt_RoadLight01a_01", "mt_RoadLight01a_02"}}});
    // Records go into the district before the reset, which is when the builder reads them.
    district->lstDisPropRoadLights.push_back(std::make_shared<ih::DisPropRoadLight>(
        ih::RoadLightType::ROADLIGHT_01, glm::vec3(2, 0, 3), 180, 1));
    lights->ResetComp(ih::SceneType::AREA);
    ASSERT_EQ(lights->dictRoadLights.size(), 1u);
    ih::MbvRoadLight* l = lights->dictRoadLights.at(1).get();
    eng::GameObject& go = l->gameObject();
    EXPECT_EQ(go.name(), "goRoadLight_1");
    // A size of 1 gives a scale of 0.5 for lights, so the 9 high collider is 4.5 high in the
    // world.
    expectVec(go.transform().localScale(), glm::vec3(0.5f));
    expectVec(l->colMain->size(), {0.2f, 9, 0.2f});
    EXPECT_NEAR(l->colMain->size().y * go.transform().lossyScale().y, 4.5f, 1e-5f);
    EXPECT_EQ(l->rbUnit->mass(), 1000000.0f);
    ASSERT_TRUE(l->theLowPolyRoadLight.goLowPoly70);
    EXPECT_EQ(l->theLowPolyRoadLight.goLowPoly70->name(), "goLowPoly70");
    EXPECT_EQ(l->theLowPolyRoadLight.goLowPoly70->parent(), l->goChest.get());
    eng::GameObject* poly = l->theLowPolyRoadLight.goLowPoly70.get();
    ASSERT_NE(material(poly, "mt_RoadLight01a_01 (Instance)"), nullptr);
    // The two materials of the one mesh are found by name and coloured apart: grey for the first,
    // yellow for the second.
    EXPECT_EQ(material(poly, "mt_RoadLight01a_01 (Instance)")->color(),
              glm::vec4(0.75f, 0.75f, 0.75f, 1));
    ASSERT_NE(material(poly, "mt_RoadLight01a_02 (Instance)"), nullptr);
    EXPECT_EQ(material(poly, "mt_RoadLight01a_02 (Instance)")->color(),
              glm::vec4(0.99f, 0.99f, 0.1f, 1));
    EXPECT_EQ(l->goShadow->name(), "goShadow_RoadLight_1");
    expectVec(l->goShadow->child(0)->transform().localScale(), glm::vec3(2));
    expectVec(l->goShadow->child(0)->transform().localPosition(), {0, 0.05f, 0.5f});
    // The group, the light, its body, its chest and goLowPoly70; the shadow is kept elsewhere and
    // not counted.
    EXPECT_EQ(countTree(lights->goRoadLights.get()), 5u);

    // Models come from the resources here, so the explosion's effect needs one too.
    addModel(
        ih::Lib_TemplatePaths::Get_TemplatePath_By_EffectType(ih::EffectType::Explosion_Standard),
        {});
    eng::GameObject* ammo = eng::currentScene().createObject("goAmmo");
    // Placed 3 above the foot of the light, so that an explosion at the light's own position would
    // be noticed.
    ammo->transform().setPosition({2, 3, 3});
    // Calls the hit handler directly, so no physics step or real contact is involved.
    lights->Collision_Ammo_To_RoadLight(ammo, &go);
    ASSERT_EQ(explosions().size(), 1u);
    expectVec(explosions()[0]->transform().position(), {2, 3, 3});
    // The ammo is only marked for removal at this point, which is why the pointer can still be
    // read.
    EXPECT_TRUE(ammo->isDestroying());
}

TEST_F(Furniture, BillBoardWithArrowAndLanguagePicture) {
    // Without a user there is no chosen language, and the board falls back to the English picture.
    ih::AppCore::theUser = nullptr;
    auto* boards = ih::AppCore::thePC_BillBoards;
    const glm::quat arrowRot = eng::quatFromEuler({0, 0, 90});
    district->lstDisPropBillBoards.push_back(std::make_shared<ih::DisPropBillBoard>(
        ih::BillBoardKind::BILLBOARD_01, ih::BillBoardType::HIVE_GAME_01, glm::vec3(5, 0, 5), 45, 1,
        false, glm::vec3(0, 6, 0), arrowRot));
    const char* const mesh = "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoard_01a";
    addModel(mesh, {{"ply_Sign_Post_A_001", {"mtrl_Sign_Post"}},
                    {"ply_Sign_Head_A_001", {"mtrl_RoadSign_Front"}},
                    {"plyArrow_A_001", {"mtrl_Arrow"}}});
    // Both languages are registered up front, because the switch at the end needs the second
    // picture on the same board.
    addPicture("Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoardTexture_01a_EN");
    addPicture("Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoardTexture_01a_TR");
    // Gives the head a turn of 90 about y so the test can show that only its position is taken
    // over: the built head must have no rotation.
    ih::WorldTemplates::SetStandInChildPose(mesh, "ply_Sign_Head_A_001", {0, 3.2f, 0.1f},
                                            eng::quatFromEuler({0, 90, 0}));
    boards->ResetComp(ih::SceneType::AREA);
    ih::MbvBillBoard* b = boards->dictBillBoards.at(1).get();
    eng::GameObject& go = b->gameObject();
    EXPECT_EQ(go.name(), "goBillBoard_1");
    expectVec(go.transform().localScale(), glm::vec3(1));
    expectVec(b->colMain->size(), {2.5f, 4, 0.25f});
    expectVec(b->colMain->center(), {0, 2, 0});
    EXPECT_EQ(b->goShadow->name(), "goShadow_BillBoard_1");
    expectVec(b->goShadow->child(0)->transform().localScale(), {6.3f, 5.3f, 1});

    eng::GameObject* head = b->goChest->findChild("goHead");
    ASSERT_NE(head, nullptr);
    expectVec(head->transform().localPosition(),
              ih::WorldTemplates::TemplateChildPosition(mesh, "ply_Sign_Head_A_001"));
    expectVec(head->transform().localEulerAngles(), {0, 0, 0});
    EXPECT_EQ(textureName(head, "mtrl_RoadSign_Front (Instance)"), "BillBoardTexture_01a_EN");
    // Added although the record says not to show it.
    eng::GameObject* arrow = b->goChest->findChild("goArrow");
    ASSERT_NE(arrow, nullptr);
    expectVec(arrow->transform().localScale(), glm::vec3(0.6f));
    expectVec(arrow->transform().localPosition(), {0, 6, 0});
    // The arrow's position and angle come from the district record, not from the model.
    expectVec(arrow->transform().localEulerAngles(), {0, 0, 90});
    ASSERT_NE(material(arrow, "mtrl_Arrow (Instance)"), nullptr);
    EXPECT_EQ(material(arrow, "mtrl_Arrow (Instance)")->color(), glm::vec4(0.8f, 0.1f, 0.1f, 1));
    eng::GameObject* post = b->goChest->findChild("goPost");
    ASSERT_NE(material(post, "mtrl_Sign_Post (Instance)"), nullptr);
    EXPECT_EQ(material(post, "mtrl_Sign_Post (Instance)")->color(),
              glm::vec4(0.85f, 0.85f, 0.85f, 1));
    // The group, the board, its body and chest, then post, head and arrow.
    EXPECT_EQ(countTree(boards->goBillBoards.get()), 7u);

    ih::User turkish(2);
    turkish.LangTypeId = ih::LangType::TURKISH;
    // Points the global at a local object, so it has to be cleared again before this test returns.
    ih::AppCore::theUser = &turkish;
    // Asked for ENERGY_GAME_01 although the board is HIVE_GAME_01: both types use picture 01a, and
    // only the language ending differs.
    EXPECT_EQ(ih::Lib_ImagePaths::Get_ImagePath_By_BillBoardText_BillBoardTypeId(
                  ih::BillBoardType::ENERGY_GAME_01),
              "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoardTexture_01a_TR");
    // A language switch changes the standing board's picture at once.
    ih::MbvLangFollower::RefreshAll(eng::currentScene());
    // Reads the same head object as before the switch, so the picture was exchanged on the
    // standing board without building it anew.
    EXPECT_EQ(textureName(head, "mtrl_RoadSign_Front (Instance)"), "BillBoardTexture_01a_TR");
    // The user is a local of this test; left in place, the global would point to a destroyed
    // object.
    ih::AppCore::theUser = nullptr;
}

}  // namespace
