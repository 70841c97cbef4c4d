// The tick generator: immediate first tick, start delay, carried remainder, one tick a frame.

#include <gtest/gtest.h>

#include "game/core/TimeOrganizer.h"

namespace {

TEST(TimeOrganizer, FirstTickAtOnceThenOnePerInterval) {
    ih::TimeOrganizer t(true);
    t.InitComp(0, 1, 0);
    EXPECT_TRUE(t.UpdateTick(0.25f));  // first frame with time above 0: immediate first tick
    EXPECT_EQ(t.coTick, 0);
    int ticks = 0;
    for (int i = 0; i < 3; ++i) ticks += t.UpdateTick(0.25f);  // 1.0 s accumulated: not above 1
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(t.UpdateTick(0.25f));
    EXPECT_EQ(t.coTick, 1);
    EXPECT_FLOAT_EQ(t.dtTick, 0.25f);
}

TEST(TimeOrganizer, LongFrameCountsOneAndCarriesTheRest) {
    ih::TimeOrganizer t(true);
    t.InitComp(0, 1, 0);
    t.UpdateTick(0.01f);
    EXPECT_TRUE(t.UpdateTick(3.5f));
    EXPECT_EQ(t.coTick, 1) << "at most one interval per frame";
    // 2.51 s carried: the next frames tick once each until less than an interval remains.
    EXPECT_TRUE(t.UpdateTick(0.01f));
    EXPECT_EQ(t.coTick, 2);
    EXPECT_TRUE(t.UpdateTick(0.01f));
    EXPECT_EQ(t.coTick, 3);
    EXPECT_FALSE(t.UpdateTick(0.01f));
    EXPECT_EQ(t.coTick, 3);
    EXPECT_NEAR(t.dtTick, 0.54f, 1e-4f);
}

TEST(TimeOrganizer, StartDelayAndDisabled) {
    ih::TimeOrganizer off(false);
    off.InitComp(0, 1, 0);
    EXPECT_FALSE(off.UpdateTick(5.0f));

    ih::TimeOrganizer t(true);
    t.InitComp(0.5f, 1, 0);
    EXPECT_FALSE(t.UpdateTick(0.25f));
    EXPECT_FALSE(t.UpdateTick(0.25f));  // 0.5 is not above the delay
    EXPECT_TRUE(t.UpdateTick(0.25f));   // passes the delay and gives the first tick in this frame
    EXPECT_TRUE(t.isStarted);
    EXPECT_EQ(t.coTick, 0);
}

TEST(TimeOrganizer, ZeroFrameTimeNeverTicks) {
    ih::TimeOrganizer t(true);
    t.InitComp(0, 1, 0);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(t.UpdateTick(0.0f));  // a paused game
    EXPECT_FALSE(t.isStarted);
    EXPECT_TRUE(t.UpdateTick(0.02f));
}

TEST(TimeOrganizer, ExtraDelayLengthensTheInterval) {
    ih::TimeOrganizer t(true);
    t.InitComp(0, 1, 0.5f);
    EXPECT_FLOAT_EQ(t.invTick, 1.5f);
    t.SetInvTick(2.0f);
    EXPECT_FLOAT_EQ(t.invTick, 3.0f);
    t.coTick = 40;  // owners may overwrite the count; InitComp keeps it
    t.InitComp(0, 1, 0);
    EXPECT_EQ(t.coTick, 40);
}

}  // namespace
