// The world objects carry the engine's own parts: physics colliders and bodies that queries
// hit, mesh renderers with the materials the builders asked for, the border line, the signs'
// 3D text, and resource children copied from a loaded template.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/world/MbvRoadSign.h"
#include "game/world/MbvSector.h"
#include "game/world/MbvWall.h"
#include "game/world/PrsCore_Borders.h"
#include "game/world/PrsCore_Ground.h"
#include "game/world/PrsCore_RoadSigns.h"
#include "game/world/PrsCore_Walls.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldPhysics.h"
#include "game/world/WorldScene.h"
#include "game/world/WorldTemplates.h"
#include "world_fixture.h"

namespace {

using worldtest::expectVec;

// Each test has a builder or world helper make an object, then fetches the engine components from
// it or probes it with casts through the physics world. Transforms are pushed to physics by hand
// before a cast, because the tests cast before running any step of their own. Only the builders a
// test needs are reset, not the whole area. A second fixture further down writes a small resource
// to a temporary folder and points the resource loader there, so copying children works on a
// template that was really loaded.
class EngineParts : public worldtest::WorldTest {};

TEST_F(EngineParts, TheFloorStopsWhatFallsOnIt) {
    ih::AppCore::thePC_Ground->ResetComp(ih::SceneType::AREA);
    eng::GameObject* floor = ih::AppCore::thePC_Ground->goBasements->findChild("goBasement");
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(floor->compareTag("Ground"));
    auto* box = floor->getComponent<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    expectVec(box->size(), {3000, 1, 3000});
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(floor->getComponent<eng::MeshRenderer>(), nullptr);  // never drawn

    // A small box dropped from above lands on the top face, at y 0.
    eng::physics().syncTransforms();
    eng::RaycastHit hit;
    // The cast runs 50 down from y 20, far past the floor, so a miss cannot come from too short a
    // reach. It starts away from the origin, where the wide box must still be solid.
    ASSERT_TRUE(eng::physics().boxCast({12, 20, -7}, glm::vec3(0.25f), glm::quat(1, 0, 0, 0),
                                       {0, -1, 0}, 50, hit));
    EXPECT_EQ(hit.gameObject.get(), floor);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.05f);
}

TEST_F(EngineParts, AWallStopsASweepAndNeverMoves) {
    district->lstDisPropWalls.push_back(
        std::make_shared<ih::DisPropWall>(ih::WallType::WALL_01, ih::WallTextKind::WALL_BRICK_01,
                                          glm::vec3(0, 0, 10), 20, 0.0f, 1.0f, true));
    auto* walls = ih::AppCore::thePC_Walls;
    walls->ResetComp(ih::SceneType::AREA);
    // Takes the last entry instead of a fixed id, so the test does not depend on the number the
    // wall was given.
    ih::MbvWall* w = walls->dictWalls.rbegin()->second.get();
    eng::GameObject& go = w->gameObject();
    auto* body = go.getComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 1000000.0f);
    // Freezing every axis is what keeps the wall in place whatever hits it; the steps at the end
    // of the test rely on it.
    EXPECT_EQ(body->constraints(), eng::kFreezeAll);
    ASSERT_TRUE(w->colMain);
    // The wall's own handle and the component on its object must be one and the same collider,
    // otherwise switching one would leave the other active.
    EXPECT_EQ(go.getComponent<eng::BoxCollider>(), w->colMain.get());

    eng::physics().syncTransforms();
    // A shell-sized box flying along +z at knee height meets the wall's near face.
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::physics().boxCast({0, 0.5f, 0}, glm::vec3(0.1f), glm::quat(1, 0, 0, 0),
                                       {0, 0, 1}, 30, hit));
    EXPECT_EQ(hit.gameObject.get(), &go);
    // The wall is 1.27 thick and centred on z 10, so the near face lies at 10 - 0.635 = 9.365.
    EXPECT_NEAR(hit.point.z, 10.0f - 1.27f / 2.0f, 0.05f);
    // Over the wall's top nothing is met.
    EXPECT_FALSE(eng::physics().boxCast({0, 3, 0}, glm::vec3(0.1f), glm::quat(1, 0, 0, 0),
                                        {0, 0, 1}, 30, hit));

    // Ten steps of 0.02 make 0.2 seconds. Under ordinary gravity a free body would have dropped by
    // about 0.2, well beyond what the position check forgives.
    for (int i = 0; i < 10; ++i) eng::physics().step(0.02f);
    expectVec(go.transform().position(), {0, 0, 10});
}

TEST_F(EngineParts, AColliderSwitchedOffStopsNothing) {
    eng::GameObject* go = ih::WorldScene::NewObject("goPost", nullptr);
    go->transform().setPosition({0, 0, 5});
    // The final false adds the collider switched off. Switched on, it would span z 4 to 6 and y 0
    // to 2, and the ray below at y 1 would meet it after 4 units.
    ih::WorldPhysics::AddBoxCollider(go, glm::vec3(0, 1, 0), glm::vec3(2), false);
    eng::physics().syncTransforms();
    eng::RaycastHit hit;
    EXPECT_FALSE(eng::physics().raycast({0, 1, 0}, {0, 0, 1}, 20, hit));
}

TEST_F(EngineParts, SectorsBorderLineAndSignTextAreDrawn) {
    ih::AppCore::thePC_Ground->ResetComp(ih::SceneType::AREA);
    placeCamera({0, 5, 0});
    // The reset alone makes no sectors; this check creates them around the camera, so the camera
    // has to be placed first.
    ih::AppCore::thePC_Ground->timerCheck_OneSec();
    ih::MbvSector* centre = ih::AppCore::thePC_Ground->Get_Sector_By_SectorPos(0, 0);
    ASSERT_NE(centre, nullptr);
    auto* r = centre->qdSector->getComponent<eng::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->material(), nullptr);
    EXPECT_EQ(r->material()->shader(), "unlit");
    EXPECT_EQ(r->material()->renderQueue(), 2021);
    ASSERT_NE(r->material()->mainTexture(), nullptr);  // the blank picture stands in
    // Point filtering keeps the texture's pixels hard-edged instead of blending neighbours.
    EXPECT_EQ(r->material()->mainTexture()->filter(), eng::FilterMode::Point);

    // Both corners must be set before the reset, which builds the line from them.
    district->vecBorderA = {-50, -20};
    district->vecBorderB = {50, 20};
    ih::AppCore::thePC_Borders->ResetComp(ih::SceneType::AREA);
    auto* line = ih::AppCore::thePC_Borders->goBorders->getComponent<eng::LineRenderer>();
    ASSERT_NE(line, nullptr);
    // A rectangle has four corners; the fifth point returns to the first so that the outline
    // closes.
    EXPECT_EQ(line->positionCount(), 5u);
    EXPECT_EQ(line->startColor, glm::vec4(1, 0, 0, 0.4f));
    ASSERT_NE(line->material, nullptr);
    EXPECT_EQ(line->material->shader(), "sprite");

    ih::AppCore::thePC_RoadSigns->ResetComp(ih::SceneType::AREA);
    ih::MbvRoadSign* s = ih::AppCore::thePC_RoadSigns->Gen_RoadSign(
        ih::RoadSignType::ROADSIGN_01, ih::RoadSignKind::MATCH_ENERGY_01,
        ih::RoadSignHeadType::HEAD_RECT2, {0, 0, 0}, 0, 0, 1, 0);
    s->AddText({0, 8, -0.3f}, glm::vec3(0.5f), {1, 1, 0, 1}, "", 40, eng::HorizontalAlign::Center,
               eng::TextAlign::MiddleCenter, "60");
    auto* text = s->goText->getComponent<eng::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "60");
    EXPECT_EQ(text->alignment(), eng::HorizontalAlign::Center);
    EXPECT_EQ(text->anchor(), eng::TextAlign::MiddleCenter);
    EXPECT_EQ(text->fontSize(), 40);
    s->SetText("59");
    // The pointer fetched before SetText shows the new text, so the component is updated in place
    // and not replaced.
    EXPECT_EQ(text->text(), "59");
}

// A resource on disk whose children the builders pick one by one.
class ResourceChildren : public worldtest::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The process id keeps test processes running side by side from sharing, and deleting,
        // each other's folder.
        dir = testing::TempDir() + "ih_world_children_" + std::to_string(::getpid());
        std::filesystem::create_directories(dir + "/Meshes/Kit");
        // The head sits one level down, inside grpHeads, so finding it by name takes a search
        // deeper than the direct children. The temporary stream closes at the end of this
        // statement, so the file is complete before the loader is pointed at the folder.
        std::ofstream(dir + "/Meshes/Kit/Sign.json") << R"({ "name": "Sign", "children": [
            { "name": "plySign_Post", "components": [
                { "type": "MeshRenderer", "mesh": "Cube",
                  "materials": [ { "name": "mtrl_Post", "color": [1, 1, 1, 1] } ] } ] },
            { "name": "grpHeads", "children": [
                { "name": "plySign_Head", "position": [0, 7.25, 0.3], "rotation": [0, 0, 30],
                  "components": [ { "type": "MeshRenderer", "mesh": "Quad",
                    "materials": [ { "name": "mtrl_RoadSign_Front" } ] } ] } ] } ] })";
        eng::resources().setAssetRoot(dir);
    }
    void TearDown() override {
        // The base fixture is taken down first and the files go afterwards, so the resource stays
        // on disk for as long as the fixture is up.
        WorldTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

TEST_F(ResourceChildren, ANamedChildIsCopiedWithItsPoseAndMaterials) {
    const std::string path = "Meshes/Kit/Sign";
    eng::GameObject* parent = ih::WorldScene::NewObject("goLevel", nullptr);
    eng::GameObject* head =
        ih::WorldTemplates::InstantiateTemplateChild(path, "plySign_Head", parent);
    ASSERT_NE(head, nullptr);
    // The copy hangs directly under the given parent: the group it had in the resource is not
    // brought along, while its local position and turn are.
    EXPECT_EQ(head->parent(), parent);
    expectVec(head->transform().localPosition(), {0, 7.25f, 0.3f});
    EXPECT_NEAR(head->transform().localEulerAngles().z, 30.0f, 1e-3f);
    expectVec(ih::WorldTemplates::TemplateChildPosition(path, "plySign_Head"), {0, 7.25f, 0.3f});
    ASSERT_NE(head->getComponent<eng::MeshRenderer>(), nullptr);

    // The material is looked up under its instance name, with the suffix that the resource file
    // does not have. The folder holds no such picture, yet shader and colour are still set.
    ih::WorldMaterials::SetRoadSignTexture(head, "mtrl_RoadSign_Front (Instance)", "Images/None");
    const eng::Material* m = head->getComponent<eng::MeshRenderer>()->material();
    EXPECT_EQ(m->shader(), "sprite");
    EXPECT_EQ(m->color(), glm::vec4(0.99f, 0.99f, 0.99f, 1));

    // A child the resource does not hold gives nothing and sits nowhere.
    EXPECT_EQ(ih::WorldTemplates::InstantiateTemplateChild(path, "plySign_Head_Missing", parent),
              nullptr);
    expectVec(ih::WorldTemplates::TemplateChildPosition(path, "plySign_Head_Missing"),
              glm::vec3(0));
    // Only the first copy is there: asking for an unknown child must not leave an empty object
    // behind.
    EXPECT_EQ(parent->childCount(), 1u);
}

TEST_F(EngineParts, ACubeIsDrawnAndHidingItKeepsItsCollider) {
    eng::GameObject* cube = ih::WorldMaterials::MakeCube(nullptr);
    EXPECT_EQ(cube->name(), "Cube");
    auto* r = cube->getComponent<eng::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh(), eng::Mesh::cube());
    // Only switches the renderer off, which is why r can still be read afterwards. The collider is
    // untouched, so a hidden cube still blocks.
    ih::WorldMaterials::RemoveRenderer(cube);
    EXPECT_FALSE(r->enabled());
    ASSERT_NE(cube->getComponent<eng::BoxCollider>(), nullptr);
    expectVec(cube->getComponent<eng::BoxCollider>()->size(), glm::vec3(1));
    EXPECT_TRUE(cube->getComponent<eng::BoxCollider>()->enabled());
}

}  // namespace
