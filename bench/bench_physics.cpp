// Cost of one physics step with 100 driving cars (a box body on four wheel colliders each)
// among 500 static boxes on a large floor.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace {

// Builds a world of static boxes and cars afresh, lets the cars settle for 50 fixed steps, and
// then times either a physics step or a single box sweep in it. The scene and the physics are
// shared by the whole process, so both benchmarks begin with buildWorld and end by resetting the
// scenes.
eng::GameObject* staticBox(eng::Scene& s, const glm::vec3& pos, const glm::vec3& size) {
    eng::GameObject* go = s.createObject("box");
    go->transform().setPosition(pos);
    go->addComponent<eng::BoxCollider>()->setSize(size);
    return go;
}

// The first two corners, at z 0.37, steer; the last two, at z -0.77, each get 200 of motor torque.
// The wheels sit under goBody and goWheels, so the root's Rigidbody has all four below it.
void car(eng::Scene& s, const glm::vec3& at, float steer) {
    eng::GameObject* root = s.createObject("car");
    root->transform().setPosition(at);
    auto* rb = root->addComponent<eng::Rigidbody>();
    rb->setMass(1000.0f);
    rb->setConstraints(eng::kFreezeRotationX | eng::kFreezeRotationZ);
    auto* col = root->addComponent<eng::BoxCollider>();
    col->setCenter({0, 0.7f, -0.2f});
    col->setSize({1.16f, 0.9f, 1.66f});
    eng::GameObject* wheels = s.createObject("goWheels", s.createObject("goBody", root));
    const glm::vec3 corners[4] = {{-0.48f, 0.24f, 0.37f},
                                  {0.48f, 0.24f, 0.37f},
                                  {-0.48f, 0.24f, -0.77f},
                                  {0.48f, 0.24f, -0.77f}};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* w = s.createObject("goWheel", wheels);
        w->transform().setLocalPosition(corners[i]);
        auto* wc = w->addComponent<eng::WheelCollider>();
        wc->center = {0, 0.14f, 0};
        wc->radius = 0.24f;
        if (i < 2)
            wc->steerAngle = steer;
        else
            wc->motorTorque = 200.0f;
    }
}

void buildWorld() {
    eng::sceneManager().reset();
    eng::resetPhysics();
    eng::Scene& s = eng::currentScene();
    staticBox(s, {0, -0.5f, 0}, {3000, 1, 3000})->setTag("Ground");
    // With the floor these make 500 statics, in rows of 25 spaced 12 apart: i = 26 gives x = -138
    // and z = -108, so that box stands at (-132, 0.6, -102).
    for (int i = 0; i < 499; ++i) {
        const float x = static_cast<float>(i % 25) * 12.0f - 150.0f;
        const float z = static_cast<float>(i / 25) * 12.0f - 120.0f;
        staticBox(s, {x + 6.0f, 0.6f, z + 6.0f}, {2.0f, 1.27f, 0.4f});
    }
    // The grid keeps each start clear of the box rows by 6 in z: the first cars are at z = -120,
    // the first boxes at -114.
    for (int i = 0; i < 100; ++i) {
        const float x = static_cast<float>(i % 10) * 24.0f - 120.0f;
        const float z = static_cast<float>(i / 10) * 24.0f - 120.0f;
        car(s, {x, 0.05f, z}, (i % 3 == 0) ? 10.0f : 0.0f);
    }
    // Settle on the suspension first.
    for (int i = 0; i < 50; ++i) eng::physics().step(eng::Time::kFixedDeltaTime);
}

void BM_PhysicsStep_100Cars_500Boxes(benchmark::State& state) {
    buildWorld();
    // The cars drive on from one iteration to the next, so the figure is an average over changing
    // contacts.
    for (auto _ : state) eng::physics().step(eng::Time::kFixedDeltaTime);
    state.counters["bodies"] = static_cast<double>(eng::physics().bodyCount());
    state.counters["statics"] = static_cast<double>(eng::physics().staticCount());
    eng::sceneManager().reset();
}
BENCHMARK(BM_PhysicsStep_100Cars_500Boxes)->Unit(benchmark::kMicrosecond);

// The free-position search's unit of work: one downward box sweep among the same boxes.
void BM_DownwardBoxSweep(benchmark::State& state) {
    buildWorld();
    int i = 0;
    eng::RaycastHit hit;
    for (auto _ : state) {
        // Starts walk a 300 by 240 grid, x first, and repeat after 72,000 sweeps: i = 301 gives
        // (-149, 4.51, -119).
        const glm::vec3 at(static_cast<float>(i % 300) - 150.0f, 4.51f,
                           static_cast<float>((i / 300) % 240) - 120.0f);
        benchmark::DoNotOptimize(eng::physics().boxCast(at, glm::vec3(1.5f), glm::quat(1, 0, 0, 0),
                                                        {0, -1, 0}, 3.02f, hit));
        ++i;
    }
    eng::sceneManager().reset();
}
BENCHMARK(BM_DownwardBoxSweep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
