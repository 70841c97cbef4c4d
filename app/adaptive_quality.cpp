/*
 * Each frame time goes first toward the settling time, then into the window; a full window gives
 * one median, which moves the level by at most one step and may end the picking.
 */
#include "app/adaptive_quality.h"

#include <algorithm>

namespace app {

AdaptiveQuality::AdaptiveQuality(int level, int levelCount, bool picking,
                                 AdaptiveQualityLimits limits)
    : limits_(limits),
      level_(std::clamp(level, 0, std::max(levelCount - 1, 0))),
      levelCount_(std::max(levelCount, 1)),
      picking_(picking) {}

bool AdaptiveQuality::addFrame(double seconds) {
    // The frame that completes the settling time is left out too: with a limit of 0.5 and frames
    // of 0.2, three are dropped and the fourth is measured.
    if (settled_ < limits_.settleSeconds) {
        settled_ += seconds;
        return false;
    }
    window_.add(seconds);
    if (window_.totalSeconds() < limits_.windowSeconds) return false;
    const double median = window_.summary().medianMs / 1000.0;
    window_ = {};
    const int before = level_;
    if (median > limits_.budgetSeconds) {
        // At level 0 a slow window changes nothing.
        if (level_ > 0) change(level_ - 1);
        // Down again after a raise: the step above was too much, this one is the pick.
        if (raised_) picking_ = false;
    } else if (picking_ && median < limits_.raiseSeconds &&
               level_ < std::min(limits_.highestPick, levelCount_ - 1)) {
        change(level_ + 1);
        raised_ = true;
    } else {
        picking_ = false;
    }
    return level_ != before;
}

void AdaptiveQuality::change(int level) {
    level_ = level;
    settled_ = 0.0;
}

}  // namespace app
