/*
 * Keeps frame times in recorded order and ranks a sorted copy on demand, so summary() can be
 * called between additions.
 */
#include "engine/time/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {

double FrameStats::totalSeconds() const {
    return std::accumulate(seconds_.begin(), seconds_.end(), 0.0);
}

FrameSummary FrameStats::summary() const {
    FrameSummary s;
    s.frames = seconds_.size();
    if (seconds_.empty()) return s;
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    auto rankSeconds = [&](double share) {
        const size_t n = sorted.size();
        // For 10 frames, 0.95 gives ceil(9.5) = 10, hence index 9; the clamp keeps a rank of 0
        // from underflowing.
        const size_t r = static_cast<size_t>(std::ceil(share * static_cast<double>(n)));
        return sorted[std::clamp<size_t>(r, 1, n) - 1];
    };
    auto rank = [&](double share) { return rankSeconds(share) * 1000.0; };
    const double total = totalSeconds();
    s.fps = total > 0.0 ? static_cast<double>(s.frames) / total : 0.0;
    s.medianMs = rank(0.5);
    s.p95Ms = rank(0.95);
    s.p99Ms = rank(0.99);
    s.maxMs = sorted.back() * 1000.0;
    // Times of 10, 10, 20 and 21 ms give a 20 ms limit and one long frame, as upper_bound skips
    // equal times.
    const double limit = 2.0 * rankSeconds(0.5);
    s.longFrames =
        static_cast<size_t>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), limit));
    return s;
}

}  // namespace eng
