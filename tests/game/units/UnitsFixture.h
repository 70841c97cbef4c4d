#pragma once
// An area with its scene-object groups, the player record, the races and the unit registry,
// and a physics world stepped by the frame driver. The area core never starts (no services
// are reset behind the test's back); frames run the units' own start, update and physics.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_hook.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvUnit.h"
#include "game/units/PrsCore_Units.h"
#include "game/units/UnitLook.h"
#include "tests/game_test.h"

namespace unittest {

// The area core without its start-up.
class IdleArea : public ih::MbvCore_ScnArea {
  public:
    void start() override {}
    void update() override {}
};

class UnitsFixture : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::installPhysics(driver);
        eng::setTemplateInstantiator({});
        user = std::make_unique<ih::User>(2);
        ih::AppCore::theUser = user.get();
        ih::AppCore::thePC_Units->InitComp();
        ih::AppCore::thePC_Races->InitComp();
        ih::AppCore::thePC_ScnArea->InitComp();
        ih::AppCore::ccvSceneType = ih::SceneType::AREA;
        eng::GameObject* core = scene().createObject("goCore");
        area = core->addComponent<IdleArea>();
        ih::AppCore::crArea = area;
        ih::AppCore::scrGeneral = core->addComponent<ih::MbvGeneral>();
        area->CreateSceneObjectsTree();
        units().ResetComp(ih::SceneType::AREA);
    }
    void TearDown() override {
        GameTest::TearDown();
        eng::setTemplateInstantiator({});
        ih::UnitLook::onStep = {};
    }

    eng::Scene& scene() { return eng::currentScene(); }
    ih::PrsCore_Units& units() { return *ih::AppCore::thePC_Units; }
    ih::Race& race(int id) { return *ih::AppCore::thePC_Races->get_Race_By_RaceId(id); }

    ih::MbvUnit* gen(int model, int raceId = 1, glm::vec3 pos = glm::vec3(0.0f), int id = 0,
                     int health = 0, int healthMax = 0, bool counted = false,
                     glm::quat rot = glm::quat(1, 0, 0, 0)) {
        return units().Gen_Unit(model, raceId, false, pos, rot, id, health, healthMax, true,
                                counted);
    }
    template <class T>
    T* genAs(int model, int raceId = 1, glm::vec3 pos = glm::vec3(0.0f)) {
        return dynamic_cast<T*>(gen(model, raceId, pos));
    }
    // The floor as the world lays it: its top face at height 0.
    void ground() {
        eng::GameObject* g = scene().createObject("goGround");
        g->transform().setPosition({0, -0.5f, 0});
        g->transform().setLocalScale({3000, 1, 3000});
        g->addComponent<eng::BoxCollider>()->setSize({1, 1, 1});
        g->setTag("Ground");
    }
    // Frames of exactly one physics step each.
    void steps(int n) {
        for (int i = 0; i < n; ++i) driver.runFrame(eng::Time::kFixedDeltaTime);
    }
    eng::GameObject* shadows() { return area->genoShadows.get(); }

    eng::FrameDriver driver;
    std::unique_ptr<ih::User> user;
    IdleArea* area = nullptr;
};

}  // namespace unittest
