// Mipmap levels made on the CPU: sizes down to 1 x 1 and the blend of each level.

#include "engine/render/mip_chain.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each value becomes one opaque RGBA texel with equal colour channels, so a w x h picture takes w
// * h values, row by row.
std::vector<uint8_t> grey(const std::vector<int>& values) {
    std::vector<uint8_t> px;
    for (int v : values) px.insert(px.end(), {uint8_t(v), uint8_t(v), uint8_t(v), 255});
    return px;
}

// Sizes round down and the longer side decides the number of levels: 130 goes 65, 32, 16, 8, 4, 2,
// 1, which is 7. A side that reaches 1 stays there while the other goes on shrinking, as in 32 x
// 321.
TEST(MipChain, EveryLevelHalvesDownToOneTexel) {
    struct Case {
        int w, h, levels;
    } cases[] = {{1, 1, 0}, {2, 1, 1}, {64, 64, 6}, {130, 100, 7}, {32, 321, 8}, {512, 358, 9}};
    for (const Case& c : cases) {
        std::vector<uint8_t> px(size_t(c.w) * c.h * 4, 200);
        int w = c.w, h = c.h, levels = 0;
        while (w > 1 || h > 1) {
            // The old size must go in with the old pixels, so w and h are halved only after this
            // call.
            px = eng::halvePixels(px.data(), w, h, 4);
            w = eng::halvedSize(w);
            h = eng::halvedSize(h);
            ++levels;
            ASSERT_EQ(px.size(), size_t(w) * h * 4) << c.w << "x" << c.h;
            for (uint8_t b : px) ASSERT_EQ(b, 200) << "a plain picture stays plain";
        }
        EXPECT_EQ(levels, c.levels) << c.w << "x" << c.h;
    }
}

TEST(MipChain, EvenSizesAverageEachPairAndOddOnesBlendAtTheTexelCentre) {
    struct Case {
        int w, h;
        std::vector<int> in, out;
    } cases[] = {
        {2, 1, {0, 255}, {128}},             // a pair's average, rounded
        {4, 1, {10, 20, 30, 31}, {15, 31}},  // 30.5 rounds up
        {2, 2, {0, 100, 100, 200}, {100}},
        {3, 1, {0, 90, 255}, {90}},  // one new texel: its centre is the middle texel's
        {1, 3, {0, 90, 255}, {90}},
        {5, 1, {0, 64, 128, 192, 255}, {48, 208}},  // centres at 0.75 and 3.25
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> out = eng::halvePixels(grey(c.in).data(), c.w, c.h, 4);
        ASSERT_EQ(out.size(), c.out.size() * 4);
        for (size_t i = 0; i < c.out.size(); ++i) {
            EXPECT_EQ(out[i * 4], c.out[i]) << c.w << "x" << c.h << " texel " << i;
            EXPECT_EQ(out[i * 4 + 3], 255);
        }
    }
}

// The longer side is what has to reach the limit: 1024 x 64 under 256 drops two levels although
// its height is already below it. A limit of 0 leaves out nothing.
TEST(MipChain, ALimitLeavesOutTheLevelsAboveTheSmallestOneThatStillReachesIt) {
    struct Case {
        int w, h, limit, leftOut;
    } cases[] = {
        {512, 358, 256, 1},  // starts at 256 x 179
        {576, 240, 256, 1},  // 288 x 120: the next level, 144, would fall short
        {1024, 64, 256, 2}, {4096, 4096, 128, 5}, {256, 256, 256, 0}, {300, 10, 256, 0},
        {100, 100, 256, 0}, {512, 512, 0, 0},     {1, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::levelsOverLimit(c.w, c.h, c.limit), c.leftOut)
            << c.w << "x" << c.h << " under " << c.limit;
}

}  // namespace
