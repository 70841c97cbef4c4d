#pragma once
// Merging draws of the same state that are separated by others, where the order cannot show.
//
// Blended surfaces are drawn back to front, so two shadows of the same picture are often split
// by a third of another picture and cost a draw each. Drawing one earlier, next to its twin,
// changes nothing on screen when it covers no pixel that any draw it passes covers: then no
// pixel sees the two in a different order. The test is by screen rectangles, so it only ever
// errs towards keeping the order.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace eng {

struct ScreenRect {
    float x0, y0, x1, y1;  // x0 > x1: covers nothing
    bool overlaps(const ScreenRect& o) const {
        return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
    void add(const ScreenRect& o);
    static ScreenRect everything() { return {-1e30f, -1e30f, 1e30f, 1e30f}; }
};

// The rectangle, in normalised device coordinates with a few pixels to spare, that a box
// (corners lo, hi in model space) covers through `clip` (projection * view * model);
// everything when part of it lies behind the eye.
ScreenRect screenRectOf(const glm::mat4& clip, const glm::vec3& lo, const glm::vec3& hi);

struct MergeItem {
    // Items of one state may share a draw; kNoMerge never moves and never takes another.
    uint32_t state;
    ScreenRect rect;
    static constexpr uint32_t kNoMerge = 0xFFFFFFFFu;
};

// The drawing order, as indices into `items` (given in drawing order): each item joins the
// latest earlier run of its state when it overlaps nothing drawn after that run; runs keep
// their items' order.
void mergeDisjointDraws(const std::vector<MergeItem>& items, std::vector<uint32_t>& order);

}  // namespace eng
