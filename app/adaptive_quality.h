#pragma once
// A graphics quality level chosen from measured frame times, for a platform that does not name
// its GPU (a browser masks it). Frames of play are gathered in windows of a few seconds; at the
// end of each window its median frame time decides. While the level is still being picked (the
// player's settings name none) a fast window raises it one step and a slow one lowers it, until
// a window neither raises nor lowers it: then it is picked. After that, and from the start when
// the settings named one, the level is only ever lowered, one step for each window whose median
// stays over the budget. The frames just after a change are left out: they carry the change's
// own work (new render targets, pictures uploaded again).

#include "engine/time/frame_stats.h"

namespace app {

struct AdaptiveQualityLimits {
    double budgetSeconds = 1.0 / 30.0;  // slower than this lowers the level
    double raiseSeconds = 1.0 / 50.0;   // faster than this raises it while picking
    double windowSeconds = 2.0;
    double settleSeconds = 0.5;  // left out after the start and after every change
    int highestPick = 4;         // picking stops raising here (the levels above it cost most)
};

class AdaptiveQuality {
  public:
    AdaptiveQuality(int level, int levelCount, bool picking, AdaptiveQualityLimits limits = {});

    // One frame of play that took `seconds`. True when the level changed (read level()).
    bool addFrame(double seconds);
    int level() const { return level_; }
    // Still picking: the settings have no level yet.
    bool picking() const { return picking_; }

  private:
    void change(int level);

    AdaptiveQualityLimits limits_;
    int level_;
    int levelCount_;
    bool picking_;
    bool raised_ = false;
    double settled_ = 0.0;
    eng::FrameStats window_;
};

}  // namespace app
