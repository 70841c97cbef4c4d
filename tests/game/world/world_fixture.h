#pragma once
// A bare area scene for the world builders: the scene core with its grouping tree, the
// scene-object utilities, a camera rig already placed, and an empty current district that a
// test fills. Resources come from an empty asset folder, so that every resource child is a
// stand-in whatever the build has generated.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/physics/physics_world.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/world/WorldRequests.h"
#include "game/world/WorldTemplates.h"
#include "tests/game_test.h"

namespace worldtest {

class WorldTest : public ihtest::GameTest {
  protected:
    void SetUp() override {
        previousAssets = eng::resources().assetRoot();
        eng::resources().setAssetRoot(testing::TempDir() + "ih_world_no_assets");
        GameTest::SetUp();
        ih::WorldTemplates::ClearStandInChildPoses();
        ih::WorldRequests::Explosions().clear();
        eng::Scene& scene = eng::currentScene();
        eng::GameObject* goCore = scene.createObject("goCore");
        core = goCore->addComponent<ih::MbvCore_ScnArea>();
        ih::AppCore::crArea = core;
        ih::AppCore::ccvSceneType = ih::SceneType::AREA;
        ih::AppCore::ccvScaleRatio = 2.0f;
        ih::AppCore::scrGeneral = goCore->addComponent<ih::MbvGeneral>();
        core->CreateSceneObjectsTree();
        district = std::make_shared<ih::District>();
        ih::AppCore::thePC_ScnArea->theDistrict = district;
        camera = scene.createObject("goCamera");
        rig = camera->addComponent<ih::MbvCamera_ScnArea>();
        rig->isFocused = true;
        core->theCamera = rig;
        ih::AppCore::theCamera = camera;
    }
    void TearDown() override {
        GameTest::TearDown();
        ih::WorldTemplates::ClearStandInChildPoses();
        eng::resources().setAssetRoot(previousAssets);
    }

    static size_t countTree(const eng::GameObject* go) {
        if (!go) return 0;
        size_t n = 1;
        for (size_t i = 0; i < go->childCount(); ++i) n += countTree(go->child(i));
        return n;
    }
    eng::GameObject* realm() const { return core->genoRealm.get(); }
    eng::GameObject* shadows() const { return core->genoShadows.get(); }
    void placeCamera(const glm::vec3& p) { camera->transform().setPosition(p); }

    ih::MbvCore_ScnArea* core = nullptr;
    std::shared_ptr<ih::District> district;
    eng::GameObject* camera = nullptr;
    ih::MbvCamera_ScnArea* rig = nullptr;
    std::string previousAssets;
};

inline void expectVec(const glm::vec3& got, const glm::vec3& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace worldtest
