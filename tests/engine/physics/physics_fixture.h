#pragma once
// A fresh scene, clock and physics world per test, and builders for the usual bodies.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "tests/engine_test.h"

namespace phys_test {

class PhysicsTest : public ihtest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::installPhysics(driver);
    }

    eng::Scene& scene() { return eng::currentScene(); }
    // Frames of exactly one fixed step each.
    void steps(int n) {
        for (int i = 0; i < n; ++i) driver.runFrame(eng::Time::kFixedDeltaTime);
    }

    eng::GameObject* box(const char* name, const glm::vec3& pos, const glm::vec3& size,
                         eng::GameObject* parent = nullptr) {
        eng::GameObject* go = scene().createObject(name, parent);
        go->transform().setPosition(pos);
        go->addComponent<eng::BoxCollider>()->setSize(size);
        return go;
    }
    // The floor as the world builder lays it: a box of local size 3000 x 1 x 3000 on an
    // object scaled 3000 x 1 x 3000, its top face at height 0.
    eng::GameObject* ground() {
        eng::GameObject* g = box("goGround", {0, -0.5f, 0}, {3000, 1, 3000});
        g->transform().setLocalScale({3000, 1, 3000});
        g->setTag("Ground");
        return g;
    }
    eng::Rigidbody* body(eng::GameObject* go, float mass, int constraints = 0) {
        auto* rb = go->addComponent<eng::Rigidbody>();
        rb->setMass(mass);
        rb->setConstraints(constraints);
        return rb;
    }

    eng::FrameDriver driver;
};

}  // namespace phys_test
