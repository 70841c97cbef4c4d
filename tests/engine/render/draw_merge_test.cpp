// Which blended draws may move next to an earlier one of their state.

#include "engine/render/draw_merge.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using eng::MergeItem;
using eng::ScreenRect;

TEST(DrawMerge, AnItemJoinsItsTwinOnlyOverDrawsItDoesNotTouch) {
    constexpr uint32_t A = 0, B = 1, C = 2, N = MergeItem::kNoMerge;
    const ScreenRect r1{0, 0, 1, 1}, r2{2, 0, 3, 1}, r3{4, 0, 5, 1}, r4{2.5f, 0, 3.5f, 1};
    const struct {
        const char* what;
        std::vector<MergeItem> items;
        std::vector<uint32_t> order;
    } cases[] = {
        {"apart: the later A joins the first", {{A, r1}, {B, r2}, {A, r3}}, {0, 2, 1}},
        {"the later A touches B: the order stays", {{A, r1}, {B, r2}, {A, r4}}, {0, 1, 2}},
        {"a draw that never moves is a wall", {{A, r1}, {N, r2}, {A, r3}}, {0, 1, 2}},
        {"it may pass C but not B", {{A, r1}, {B, r2}, {C, r3}, {A, r4}}, {0, 1, 2, 3}},
        {"two pairs", {{A, r1}, {B, r2}, {A, r3}, {B, r4}}, {0, 2, 1, 3}},
        {"the run's own items keep their order",
         {{A, r1}, {B, r2}, {A, r3}, {A, r1}},
         {0, 2, 3, 1}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> order;
        eng::mergeDisjointDraws(c.items, order);
        EXPECT_EQ(order, c.order) << c.what;
    }
}

TEST(DrawMerge, ABoxPartlyBehindTheEyeCoversEverything) {
    const glm::mat4 proj = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
    // Looking down -z: a box well in front covers a small part of the screen ...
    const ScreenRect ahead =
        eng::screenRectOf(glm::translate(proj, {0, 0, -10}), {-1, -1, -1}, {1, 1, 1});
    EXPECT_LT(ahead.x1 - ahead.x0, 0.5f);
    EXPECT_FALSE(ahead.overlaps({0.5f, 0.5f, 0.9f, 0.9f}));
    // ... one reaching behind the eye cannot be placed and overlaps everything.
    const ScreenRect around =
        eng::screenRectOf(glm::translate(proj, {0, 0, -0.5f}), {-1, -1, -1}, {1, 1, 1});
    EXPECT_TRUE(around.overlaps({0.9f, 0.9f, 0.95f, 0.95f}));
}

}  // namespace
