// Particle emitters and trails: counts over time (bursts, rate, lifetime, looping, pause, caps),
// a trail that fades after its object stops, and real pixels: an emitter changes the picture
// where it is and nowhere far from it, and draws nothing at a level without effects.

#include <memory>

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "tests/engine/render/gl_fixture.h"
#include "tests/engine_test.h"

namespace {

// Drives emitters and trails by hand and checks them first as counts, then as pixels. An emitter
// gets its parameters before start(), since a burst without delay is counted right after it, and
// then moves only by the steps given to simulate(). A trail takes its step from the global clock
// instead, so beginFrame() has to come before each lateUpdate(). All emitters draw on one overall
// particle budget, which the cap test fills up.
eng::ParticleSystem* emitter(eng::Scene& scene, const eng::ParticleParams& p) {
    eng::GameObject* o = scene.createObject("goEmitter");
    auto* ps = o->addComponent<eng::ParticleSystem>();
    ps->params = p;
    ps->start();
    return ps;
}

// Trails read the frame time: each test starts on a fresh clock.
class Particles : public ihtest::EngineTest {};

TEST_F(Particles, BurstRateAndLifetimeGiveTheCountOverTime) {
    eng::Scene scene("test");
    eng::ParticleParams p;
    p.burst = 10;
    p.rate = 20.0f;
    p.duration = 1.0f;
    p.lifetime = 0.5f;
    eng::ParticleSystem* ps = emitter(scene, p);
    EXPECT_EQ(ps->particleCount(), 10u);
    EXPECT_TRUE(ps->isEmitting());
    for (int i = 0; i < 4; ++i) ps->simulate(0.1f);  // 0.4 s: the burst lives, 8 more emitted
    EXPECT_EQ(ps->particleCount(), 18u);
    ps->simulate(0.2f);  // 0.6 s: the burst has died; the last 0.5 s of emission remain
    EXPECT_EQ(ps->particleCount(), 10u);
    for (int i = 0; i < 5; ++i) ps->simulate(0.1f);  // 1.1 s: emission over
    EXPECT_FALSE(ps->isEmitting());
    // Emission stops at 1.0 s, but a particle born just before that lives until almost 1.5 s. An
    // emitter is finished only when it has stopped emitting and its last particle is gone.
    EXPECT_FALSE(ps->finished());
    ps->simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_TRUE(ps->finished());
}

TEST_F(Particles, DelayedBurstWaitsAndKeepsTheEmitterUnfinished) {
    eng::Scene scene("test");
    eng::ParticleParams p;
    p.burst = 5;
    p.delay = 0.3f;
    p.lifetime = 0.2f;
    p.duration = 0.1f;
    eng::ParticleSystem* ps = emitter(scene, p);
    EXPECT_EQ(ps->particleCount(), 0u);
    ps->simulate(0.2f);
    EXPECT_EQ(ps->particleCount(), 0u);
    // No particles yet is not the same as finished: code that removes finished emitters would
    // otherwise delete this one before its burst.
    EXPECT_FALSE(ps->finished());
    // This reaches 0.35 s, past the 0.3 s delay. The burst then lives 0.2 s, so the next step, to
    // 0.65 s, outlasts it.
    ps->simulate(0.15f);
    EXPECT_EQ(ps->particleCount(), 5u);
    ps->simulate(0.3f);
    EXPECT_TRUE(ps->finished());
}

TEST_F(Particles, LoopingRunsUntilSwitchedOffAndPauseFreezes) {
    eng::Scene scene("test");
    eng::ParticleParams p;
    p.rate = 10.0f;
    p.loop = true;
    p.duration = 0.5f;
    p.lifetime = 0.3f;
    eng::ParticleSystem* ps = emitter(scene, p);
    for (int i = 0; i < 50; ++i) ps->simulate(0.1f);
    EXPECT_TRUE(ps->isEmitting()) << "a looping emitter goes on past its duration";
    const size_t before = ps->particleCount();
    EXPECT_GT(before, 0u);
    ps->pause();
    // simulate() is still called while paused, so the pause has to be honoured inside it, for
    // births and ageing alike.
    for (int i = 0; i < 10; ++i) ps->simulate(0.1f);
    EXPECT_EQ(ps->particleCount(), before);
    ps->play();
    // The emitter is 5 s old with a duration of 0.5 s, so without looping its emission is over at
    // the next step. The 0.4 s after that outlast the 0.3 s lifetime.
    ps->setLooping(false);
    ps->simulate(0.1f);
    EXPECT_FALSE(ps->isEmitting());
    for (int i = 0; i < 4; ++i) ps->simulate(0.1f);
    EXPECT_TRUE(ps->finished());
}

TEST_F(Particles, EmitterAndOverallCapsHold) {
    eng::Scene scene("test");
    eng::ParticleParams p;
    p.burst = 1000;
    p.maxParticles = 64;
    p.lifetime = 10.0f;
    eng::ParticleSystem* ps = emitter(scene, p);
    EXPECT_EQ(ps->particleCount(), 64u);
    p.maxParticles = 4096;
    p.burst = 4096;
    std::vector<eng::ParticleSystem*> many;
    // The first emitter's 64 particles are still alive and count towards the total, as do the six
    // requests of 4096 made here.
    for (int i = 0; i < 6; ++i) many.push_back(emitter(scene, p));
    EXPECT_EQ(eng::ParticleSystem::liveTotal(), eng::ParticleSystem::kMaxTotal);
    EXPECT_EQ(many.back()->particleCount(), 0u) << "nothing is left for the last one";
    // Destroying an emitter must return its particles to the budget at once; otherwise the total
    // would stay full and later emitters would get nothing.
    scene.destroyImmediate(&many.front()->gameObject());
    EXPECT_LT(eng::ParticleSystem::liveTotal(), eng::ParticleSystem::kMaxTotal);
}

TEST_F(Particles, TrailFadesAwayOnceItsObjectStops) {
    eng::Scene scene("test");
    eng::GameObject* o = scene.createObject("goTrail");
    auto* trail = o->addComponent<eng::TrailRenderer>();
    trail->time = 0.5f;
    trail->start();
    for (int i = 0; i < 20; ++i) {
        eng::time().beginFrame(0.02f);
        o->transform().setPosition({0.2f * float(i), 0, 0});
        trail->lateUpdate();
    }
    // 0.4 s of flight, all within the trail's time: a point each 1/30 s, the head at the object.
    EXPECT_GE(trail->points().size(), 11u);
    EXPECT_LE(trail->points().size(), 14u);
    // The newest point follows the object each frame, even when no new point is due, so the trail
    // never lags behind it.
    EXPECT_EQ(trail->points().back().position, o->transform().position());
    EXPECT_FALSE(trail->finished());
    for (int i = 0; i < 20; ++i) {  // the object stands still
        eng::time().beginFrame(0.02f);
        trail->lateUpdate();
    }
    // The clock now stands at 0.8 s, so points laid before about 0.3 s have outlived the trail's
    // 0.5 s. The next 0.4 s remove the rest.
    EXPECT_LT(trail->points().size(), 11u);
    EXPECT_FALSE(trail->finished());
    for (int i = 0; i < 20; ++i) {
        eng::time().beginFrame(0.02f);
        trail->lateUpdate();
    }
    EXPECT_TRUE(trail->finished());
}

class ParticlePixels : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        // The skip in the base SetUp() returns only from that function, so the missing context has
        // to be checked again here.
        if (!context_) return;
        eng::GameObject* o = scene_->createObject("goCamera");
        o->transform().setPosition({0, 0, -10});
        o->transform().setRotation(eng::lookRotation({0, 0, 1}));
        camera_ = o->addComponent<eng::Camera>();
        camera_->backgroundColor = {0, 0, 0, 1};
    }
    std::unique_ptr<eng::Scene> scene_ = std::make_unique<eng::Scene>("test");
    eng::Camera* camera_ = nullptr;
};

TEST_F(ParticlePixels, AnExplosionLightsItsPlaceAndNothingFarFromIt) {
    render();
    const std::vector<uint8_t> without = pixels_;
    eng::ParticleParams p;
    p.burst = 40;
    // Without speed every dot stays at the emitter, which gives the picture a known centre and a
    // known edge.
    p.speedMin = p.speedMax = 0.0f;
    p.sizeStart = p.sizeEnd = 2.0f;
    p.startColor = p.endColor = {1.0f, 0.6f, 0.2f, 1.0f};
    p.lifetime = 5.0f;
    emitter(*scene_, p);
    render();
    // The dots sit at the origin, 10 units ahead: 1 unit of radius covers about 10 pixels.
    const glm::vec3 c = camera_->worldToViewportPoint({0, 0, 0}, float(kW) / float(kH));
    const int cx = static_cast<int>(c.x * kW), cy = static_cast<int>((1.0f - c.y) * kH);
    EXPECT_GT(at(cx, cy).r, 150);
    int changedFar = 0, changedNear = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
            const bool changed = pixels_[i] != without[i] || pixels_[i + 1] != without[i + 1];
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // 20 pixels is twice the dot's radius, which leaves room for a soft edge. The inner
            // circle of radius 5 holds 81 pixels, of which more than 60 must change.
            if (changed && d2 > 20 * 20) ++changedFar;
            if (changed && d2 <= 5 * 5) ++changedNear;
        }
    EXPECT_EQ(changedFar, 0);
    EXPECT_GT(changedNear, 60);

    eng::quality().setLevelByName("Very Low");
    render();
    // render() has already read the picture back, so the level can be restored before the check.
    eng::quality().setLevelByName("Medium");
    EXPECT_EQ(at(cx, cy), glm::ivec4(0, 0, 0, 255)) << "Very Low draws no particles";
}

}  // namespace
