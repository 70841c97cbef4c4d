/*
 * Reorders draws so that those of equal state sit together when no overlapping draw would be
 * passed. Boxes are first projected to screen rectangles, and the merge compares these.
 */
#include "engine/render/draw_merge.h"

#include <algorithm>
#include <glm/vec4.hpp>

namespace eng {

void ScreenRect::add(const ScreenRect& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

ScreenRect screenRectOf(const glm::mat4& clip, const glm::vec3& lo, const glm::vec3& hi) {
    ScreenRect r{1e30f, 1e30f, -1e30f, -1e30f};
    for (int k = 0; k < 8; ++k) {
        // The three bits of k choose lo or hi per axis, which visits all eight corners.
        const glm::vec4 p =
            clip * glm::vec4(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z, 1.0f);
        // The divide by w means nothing at or behind the eye, so the box counts as covering the
        // whole screen and passes no other draw.
        if (p.w <= 1e-5f) return ScreenRect::everything();
        const float x = p.x / p.w, y = p.y / p.w;
        r.add({x, y, x, y});
    }
    // Pixels along an edge can belong to both of two touching rectangles.
    constexpr float kSpare = 0.01f;
    return {r.x0 - kSpare, r.y0 - kSpare, r.x1 + kSpare, r.y1 + kSpare};
}

void mergeDisjointDraws(const std::vector<MergeItem>& items, std::vector<uint32_t>& order) {
    struct Run {
        uint32_t state;
        ScreenRect rect;
        uint32_t first, count;  // in the order the runs were opened
    };
    thread_local std::vector<Run> runs;
    thread_local std::vector<uint32_t> runOf;  // item -> run
    runs.clear();
    runOf.assign(items.size(), 0);
    for (uint32_t i = 0; i < items.size(); ++i) {
        const MergeItem& it = items[i];
        size_t r = runs.size();
        if (it.state != MergeItem::kNoMerge) {
            // Walks back from the newest run. The state is compared before the overlap because
            // joining a run keeps the item after its members.
            for (size_t k = runs.size(); k-- > 0;) {
                if (runs[k].state == it.state) {
                    r = k;
                    break;
                }
                if (runs[k].state == MergeItem::kNoMerge || runs[k].rect.overlaps(it.rect)) break;
            }
        }
        if (r == runs.size()) runs.push_back({it.state, it.rect, i, 0});
        runs[r].rect.add(it.rect);
        ++runs[r].count;
        runOf[i] = static_cast<uint32_t>(r);
    }
    // Each run's items, in their order, runs in the order they were opened.
    thread_local std::vector<uint32_t> start;
    start.assign(runs.size() + 1, 0);
    for (size_t r = 0; r < runs.size(); ++r) start[r + 1] = start[r] + runs[r].count;
    order.assign(items.size(), 0);
    // Runs of 2 and 1 items start at 0 and 2, so disjoint items of states A, B, A give the order
    // 0, 2, 1.
    for (uint32_t i = 0; i < items.size(); ++i) order[start[runOf[i]]++] = i;
}

}  // namespace eng
