// Frame time: scaling, the cap on a stalled frame, and the fixed step seen inside fixedUpdate.

#include "engine/time/time.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.h"
#include "engine/time/frame_driver.h"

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

TEST(FrameDriver, FixedUpdateSeesTheFixedStep) {
    eng::sceneManager().reset();
    eng::time().reset();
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

}  // namespace
