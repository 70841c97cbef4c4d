#pragma once
// A bare area scene for the world builders: the scene core with its grouping tree, the
// scene-object utilities, a camera rig already placed, and an empty current district that a
// test fills. Resources come from the test's own asset folder, empty unless the test writes a
// small model or picture into it, so that every other resource child is a stand-in whatever the
// build has generated. The tests look at the engine's own parts the builders made: mesh
// renderers and their materials, colliders, bodies, lines, texts and explosion effects.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/render/capture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_registration.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_hook.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/units/MbvExplosion.h"
#include "game/world/WorldTemplates.h"
#include "tests/game_test.h"

namespace worldtest {

class WorldTest : public ihtest::GameTest {
  protected:
    void SetUp() override {
        previousAssets = eng::resources().assetRoot();
        assetDir = testing::TempDir() + "ih_world_assets_" + std::to_string(::getpid());
        std::filesystem::remove_all(assetDir);
        eng::resources().setAssetRoot(assetDir);
        previousHooks = eng::templateHooks();
        eng::setTemplateInstantiator({});
        GameTest::SetUp();
        ih::WorldTemplates::ClearStandInChildPoses();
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
        core->isCamRigPlaced = true;
        core->theCamera = rig;
        ih::AppCore::theCamera = camera;
    }
    void TearDown() override {
        GameTest::TearDown();
        eng::templateHooks() = previousHooks;
        ih::WorldTemplates::ClearStandInChildPoses();
        eng::resources().setAssetRoot(previousAssets);
        std::filesystem::remove_all(assetDir);
    }

    // A small grey picture at the resource path in the test's asset folder.
    void addPicture(const std::string& prmPath) {
        const std::string file = assetDir + "/" + prmPath + ".png";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        ASSERT_TRUE(eng::writePng(file, 2, 2, std::vector<uint8_t>(16, 128))) << file;
    }
    // One drawn part of a test model: a child of that name (the model's root itself when
    // empty), a quad drawn with textured materials of those names.
    struct Part {
        std::string child;
        std::vector<std::string> materials;
    };
    // A model at the resource path in the test's asset folder. Whole models are copied through
    // the resources from then on, so a model the test does not write gives nothing.
    void addModel(const std::string& prmPath, const std::vector<Part>& prmParts) {
        addPicture(kPartPicture);
        auto drawn = [](const std::vector<std::string>& prmMaterials) {
            std::string list;
            for (const std::string& m : prmMaterials)
                list += std::string(list.empty() ? "" : ", ") + R"({ "name": ")" + m +
                        R"(", "texture": ")" + kPartPicture + R"(" })";
            return R"("components": [{ "type": "MeshRenderer", "mesh": "Quad", "materials": [)" +
                   list + "] }]";
        };
        std::string json = R"({ "name": ")" + prmPath.substr(prmPath.rfind('/') + 1) + R"(")";
        std::string children;
        for (const Part& p : prmParts) {
            if (p.child.empty()) {
                json += ", " + drawn(p.materials);
                continue;
            }
            if (!children.empty()) children += ", ";
            children += R"({ "name": ")" + p.child + R"(", )" + drawn(p.materials) + " }";
        }
        if (!children.empty()) json += R"(, "children": [)" + children + "]";
        json += " }";
        const std::string file = assetDir + "/" + prmPath + ".json";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file) << json;
        eng::installResourceTemplates();
    }
    static constexpr const char* kPartPicture = "Test/Part";

    // The first material drawn by go or below it, or the first of that name (a renderer's own
    // copy: "<name> (Instance)"); null when there is none.
    static eng::Material* material(eng::GameObject* go, const std::string& prmName = "") {
        std::vector<eng::MeshRenderer*> renderers;
        if (go) go->getComponentsInChildren(renderers);
        for (eng::MeshRenderer* r : renderers)
            for (const auto& m : r->materials())
                if (m && (prmName.empty() || m->name() == prmName)) return m.get();
        return nullptr;
    }
    // The name of that material's main texture (the picture's file name); empty when none.
    static std::string textureName(eng::GameObject* go, const std::string& prmName = "") {
        const eng::Material* m = material(go, prmName);
        return m && m->mainTexture() ? m->mainTexture()->name() : std::string();
    }
    // The explosion effects placed so far, in the order asked.
    static std::vector<ih::MbvExplosion*> explosions() {
        std::vector<ih::MbvExplosion*> out;
        eng::currentScene().forEachObject([&](eng::GameObject& o) {
            if (auto* e = o.getComponent<ih::MbvExplosion>()) out.push_back(e);
        });
        return out;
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
    std::string assetDir;
    eng::TemplateHooks previousHooks;
};

inline void expectVec(const glm::vec3& got, const glm::vec3& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace worldtest
