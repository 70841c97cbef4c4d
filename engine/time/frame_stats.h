#pragma once
// Frame times of a measured run, and what a benchmark reports of them: frames per second and
// the median, 95th and 99th percentile and longest frame, and how many frames took more than
// twice the median (the hitches a player sees in steady play).

#include <cstddef>
#include <vector>

namespace eng {

struct FrameSummary {
    size_t frames = 0;
    double fps = 0.0;  // frames over their summed time
    double medianMs = 0.0;
    double p95Ms = 0.0;
    double p99Ms = 0.0;
    double maxMs = 0.0;
    size_t longFrames = 0;  // frames over twice the median
};

class FrameStats {
  public:
    void reserve(size_t n) { seconds_.reserve(n); }
    void add(double frameSeconds) { seconds_.push_back(frameSeconds); }
    size_t count() const { return seconds_.size(); }
    double totalSeconds() const;
    // Percentiles by the nearest rank: the smallest frame time that at least that share of
    // the frames does not exceed. All zero for no frames.
    FrameSummary summary() const;

  private:
    std::vector<double> seconds_;
};

}  // namespace eng
