// Level-of-detail switching: thresholds, boundaries, the missing-variant fall-back, shadows,
// the camera-facing lowest variant, and switching off.

#include <gtest/gtest.h>

#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/LowPolyBase.h"
#include "game/rules/GameEnums.h"
#include "tests/engine_test.h"

namespace {

using ih::LowPolyLevel;

// Three variants hang under one owner, with a shadow object beside them. SetUp never calls
// InitComp, so tests that skip it run on the component's default thresholds.
class LowPoly : public ihtest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Scene& s = eng::currentScene();
        owner = s.createObject("goOwner");
        lp70 = s.createObject("lp70", owner);
        lp40 = s.createObject("lp40", owner);
        lp10 = s.createObject("lp10", owner);
        shadow = s.createObject("goShadow");
        lp.goPoly70 = lp70;
        lp.goPoly40 = lp40;
        lp.goPoly10 = lp10;
        lp.goShadow = shadow;
        lp.isCheck = true;
    }
    // Puts the object at the origin and the camera d along +x, so the distance passed in agrees
    // with the two positions.
    void calc(float d) { lp.CalcLowPoly(d, glm::vec3(0.0f), glm::vec3(d, 0.0f, 0.0f)); }
    // Which variants are on, as a level number, or -1 when not exactly one is.
    int shown() const {
        // Counting as well as recording the level catches two variants shown at once: with lp70
        // and lp10 both on, n is 2 and the result is -1, not 10.
        int n = 0, level = -1;
        if (lp70->activeSelf()) ++n, level = 70;
        if (lp40->activeSelf()) ++n, level = 40;
        if (lp10->activeSelf()) ++n, level = 10;
        return n == 1 ? level : -1;
    }

    ih::LowPolyBase lp;
    eng::GameObject *owner = nullptr, *lp70 = nullptr, *lp40 = nullptr, *lp10 = nullptr,
                    *shadow = nullptr;
};

TEST_F(LowPoly, ThreeLevelsBoundariesBelongToTheNearerLevel) {
    // The order also moves back nearer, 41 to 39 and then to 5, so a level must be left again as
    // readily as it was entered.
    const struct {
        float d;
        int level;
    } cases[] = {{15, 70}, {20, 70}, {25, 40}, {40, 40}, {41, 10}, {39, 40}, {5, 70}};
    for (const auto& c : cases) {
        calc(c.d);
        EXPECT_EQ(shown(), c.level) << "distance " << c.d;
        EXPECT_EQ(lp.ccvLowPolyLevel, c.level) << "distance " << c.d;
    }
}

TEST_F(LowPoly, TwoLevelsWithOneThreshold) {
    // One threshold leaves no middle level: 80.0 still belongs to the full variant and 80.5 goes
    // straight to the lowest.
    lp.InitComp(true, {80.0f}, {80.0f});
    // Only the component's reference is dropped. The lp40 object remains in the scene and shown()
    // could still count it, so the variants are checked one by one.
    lp.goPoly40.reset();
    calc(80.0f);
    EXPECT_EQ(lp.ccvLowPolyLevel, LowPolyLevel::POLY70);
    EXPECT_TRUE(lp70->activeSelf());
    EXPECT_FALSE(lp10->activeSelf());
    calc(80.5f);
    EXPECT_EQ(lp.ccvLowPolyLevel, LowPolyLevel::POLY10);
    EXPECT_TRUE(lp10->activeSelf());
    EXPECT_FALSE(lp70->activeSelf());
}

TEST_F(LowPoly, MissingVariantFallsBackToTheFullOne) {
    lp.goPoly40.reset();
    lp.goPoly10.reset();
    lp40->setActive(false);
    lp10->setActive(false);
    // Repeated at the same distance because the fall-back must hold on every call, not only on the
    // one that changes level.
    for (int second = 0; second < 3; ++second) {
        calc(100.0f);
        EXPECT_EQ(lp.ccvLowPolyLevel, LowPolyLevel::POLY70);
        EXPECT_TRUE(lp70->activeSelf()) << "second " << second;
    }
    // A missing middle level keeps the full one between the thresholds too.
    calc(30.0f);
    EXPECT_TRUE(lp70->activeSelf());
}

TEST_F(LowPoly, ShadowShowsUpToItsThreshold) {
    calc(40.0f);
    EXPECT_TRUE(shadow->activeSelf());
    calc(40.1f);
    EXPECT_FALSE(shadow->activeSelf());
    calc(12.0f);
    EXPECT_TRUE(shadow->activeSelf());
}

TEST_F(LowPoly, SwitchedOffLeavesEverythingAsBuilt) {
    // At distance 100 a working check would pick the lowest variant and hide the shadow, so any
    // change here means the switch was ignored.
    lp.isCheck = false;
    calc(100.0f);
    EXPECT_EQ(lp.ccvLowPolyLevel, LowPolyLevel::NONE);
    EXPECT_TRUE(lp70->activeSelf() && lp40->activeSelf() && lp10->activeSelf());
    EXPECT_TRUE(shadow->activeSelf());
}

TEST_F(LowPoly, LowestVariantTurnsTowardTheCameraAboutTheVerticalOnly) {
    lp.InitComp(true, {80.0f}, {80.0f});
    lp.isLookAt = true;
    // Camera high up and along +x: the variant faces +x and stays upright.
    lp.CalcLowPoly(100.0f, glm::vec3(0.0f), glm::vec3(100.0f, 30.0f, 0.0f));
    EXPECT_EQ(lp.ccvLowPolyLevel, LowPolyLevel::POLY10);
    const glm::vec3 f = lp10->transform().forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-4f);
    EXPECT_NEAR(f.y, 0.0f, 1e-4f);
    // The camera's height of 30 must not reach the look point. If it did, the variant would tilt
    // up, with forward.y near 30 / 104.4 = 0.29.
    EXPECT_NEAR(lp.posLook.y, 0.0f, 1e-6f);
}

}  // namespace
