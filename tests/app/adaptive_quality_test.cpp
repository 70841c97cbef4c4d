// The quality level a browser picks from its measured frames: raised while fast and still
// picking, lowered while a window's median stays over the budget, never raised once picked.

#include "app/adaptive_quality.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Windows of 2 s after the first 0.5 s; each phase plays `seconds` of frames of `frameMs`.
struct Phase {
    double seconds;
    double frameMs;
};

struct Case {
    const char* name;
    int start;
    bool picking;
    std::vector<Phase> phases;
    int level;
    bool stillPicking;
};

int play(app::AdaptiveQuality& q, const std::vector<Phase>& phases) {
    for (const Phase& p : phases)
        for (double t = 0.0; t < p.seconds; t += p.frameMs / 1000.0) q.addFrame(p.frameMs / 1000.0);
    return q.level();
}

class AdaptiveQualityCases : public ::testing::TestWithParam<Case> {};

TEST_P(AdaptiveQualityCases, EndsAtTheExpectedLevel) {
    const Case& c = GetParam();
    app::AdaptiveQuality q(c.start, 6, c.picking);
    EXPECT_EQ(play(q, c.phases), c.level);
    EXPECT_EQ(q.picking(), c.stillPicking);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, AdaptiveQualityCases,
    ::testing::Values(
        // 10 ms frames: Medium (2) rises window by window up to High and stops below the top.
        Case{"fast_pick_rises_to_the_highest_pick", 2, true, {{20.0, 10.0}}, 4, false},
        // 25 ms: within the budget, not fast enough to raise: picked where it started.
        Case{"fair_pick_stays", 2, true, {{6.0, 25.0}}, 2, false},
        // 50 ms: down one step per window until Very Low.
        Case{"slow_pick_falls_to_the_bottom", 2, true, {{20.0, 50.0}}, 0, true},
        // Raised once, then too slow there: back down, and that is the pick.
        Case{"raise_then_slow_settles_below",
             2,
             true,
             {{3.0, 10.0}, {2.6, 40.0}, {6.0, 10.0}},
             2,
             false},
        // Named by the settings: never raised, lowered while over budget.
        Case{"named_level_never_rises", 3, false, {{20.0, 5.0}}, 3, false},
        Case{"named_level_lowered_when_slow", 3, false, {{5.5, 40.0}}, 1, false},
        // The frames right after the start are left out: a slow first half second moves nothing.
        Case{"settling_frames_left_out", 3, false, {{0.45, 200.0}, {2.5, 20.0}}, 3, false}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

TEST(AdaptiveQuality, OneSlowWindowAmongFastOnesLowersOnce) {
    app::AdaptiveQuality q(3, 6, false);
    // Spikes in every window whose median stays fast change nothing; a slow window does.
    std::vector<Phase> spiky;
    for (int i = 0; i < 20; ++i) spiky.push_back({0.3, i % 3 == 0 ? 120.0 : 15.0});
    EXPECT_EQ(play(q, spiky), 3);
    EXPECT_EQ(play(q, {{2.6, 45.0}}), 2);
}

}  // namespace
