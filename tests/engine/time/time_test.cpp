// Frame time: scaling, the cap on a stalled frame, the fixed step seen inside fixedUpdate, and the
// frame time played after a scene opens.

#include "engine/time/time.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/time/frame_driver.h"
#include "engine/time/frame_stats.h"
#include "tests/engine_test.h"

namespace {

TEST(Time, ScaledAndCapped) {
    eng::Time t;
    t.beginFrame(0.1f);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.1f);
    t.setTimeScale(0.5f);
    t.beginFrame(0.1f);
    EXPECT_FLOAT_EQ(t.deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime(), 0.1f);
    t.setTimeScale(-3.0f);
    EXPECT_EQ(t.timeScale(), 0.0f);
    t.setTimeScale(1.0f);
    t.beginFrame(10.0f);
    EXPECT_FLOAT_EQ(t.deltaTime(), eng::Time::kMaximumDeltaTime);
    t.beginFrame(-1.0f);
    EXPECT_EQ(t.deltaTime(), 0.0f);
    EXPECT_EQ(t.frameCount(), 4);
}

// Frames read the process clock and the current scene: each test starts with fresh ones.
class FrameDriver : public ihtest::EngineTest {};

TEST_F(FrameDriver, FixedUpdateSeesTheFixedStep) {
    struct Reader : eng::Component {
        float fixedDt = -1, frameDt = -1;
        void fixedUpdate() override { fixedDt = eng::time().deltaTime(); }
        void update() override { frameDt = eng::time().deltaTime(); }
    };
    auto* r = eng::currentScene().createObject("r")->addComponent<Reader>();
    eng::FrameDriver d;
    int steps = 0;
    d.hooks().stepPhysics = [&](float dt) {
        EXPECT_FLOAT_EQ(dt, 0.02f);
        ++steps;
    };
    d.runFrame(0.05f);
    d.runFrame(0.05f);
    EXPECT_FLOAT_EQ(r->fixedDt, 0.02f);
    EXPECT_FLOAT_EQ(r->frameDt, 0.05f);
    EXPECT_EQ(steps, 5);  // 0.1 s of frames holds five whole steps
}

// A frame that loads a scene, and the first frame of one, build it and meet its pictures for
// the first time: the frame after either plays one nominal frame, not their length in catch-up
// steps. Any other frame plays what it took, a quarter second at most.
TEST_F(FrameDriver, NoCatchUpAfterASceneOpens) {
    eng::sceneManager().registerScene("next", [](eng::Scene& s) { s.createObject("built"); });
    eng::FrameDriver d;
    constexpr float kNominal = eng::FrameDriver::kNominalFrameSeconds;
    d.runFrame(kNominal);  // the first frame of the scene the test starts in
    EXPECT_FLOAT_EQ(d.nextFrameSeconds(0.2f), kNominal);
    d.runFrame(kNominal);
    EXPECT_FLOAT_EQ(d.nextFrameSeconds(0.2f), 0.2f);
    EXPECT_FLOAT_EQ(d.nextFrameSeconds(3.0f), eng::FrameDriver::kLongestFrameSeconds);
    EXPECT_FLOAT_EQ(d.nextFrameSeconds(-1.0f), 0.0f);

    ASSERT_TRUE(eng::sceneManager().loadScene("next"));
    d.runFrame(kNominal);  // ends with the load
    EXPECT_FLOAT_EQ(d.nextFrameSeconds(0.2f), kNominal);
    d.runFrame(kNominal);  // the new scene's first frame
    ASSERT_NE(eng::currentScene().find("built"), nullptr);
    EXPECT_FLOAT_EQ(d.nextFrameSeconds(0.2f), kNominal);
    d.runFrame(kNominal);
    EXPECT_FLOAT_EQ(d.nextFrameSeconds(0.2f), 0.2f);
}

}  // namespace

// What the benchmark line reports: percentiles by nearest rank, fps over the summed time.
TEST(FrameStats, PercentilesByNearestRank) {
    eng::FrameStats none;
    EXPECT_EQ(none.summary().frames, 0u);
    EXPECT_EQ(none.summary().fps, 0.0);

    eng::FrameStats s;
    // 100 frames: 97 of 10 ms and one each of 20, 30 and 40 ms, in no order.
    for (int i = 0; i < 97; ++i) s.add(i == 40 ? 0.040 : 0.010);
    s.add(0.010);
    s.add(0.030);
    s.add(0.020);
    const eng::FrameSummary f = s.summary();
    EXPECT_EQ(f.frames, 100u);
    EXPECT_NEAR(f.fps, 100.0 / (97 * 0.010 + 0.020 + 0.030 + 0.040), 1e-9);
    EXPECT_NEAR(f.medianMs, 10.0, 1e-9);
    EXPECT_NEAR(f.p95Ms, 10.0, 1e-9);
    EXPECT_NEAR(f.p99Ms, 30.0, 1e-9);
    EXPECT_NEAR(f.maxMs, 40.0, 1e-9);
    EXPECT_EQ(f.longFrames, 2u);  // 30 and 40 ms; 20 ms is exactly twice the median

    eng::FrameStats one;
    one.add(0.5);
    EXPECT_NEAR(one.summary().p99Ms, 500.0, 1e-9);
    EXPECT_NEAR(one.summary().fps, 2.0, 1e-9);
    EXPECT_EQ(one.summary().longFrames, 0u);
}
