#pragma once
// The `benchmark:` line, the same wherever the benchmark runs (a window, offscreen, a browser).

#include <string>

#include "engine/time/frame_stats.h"

namespace app {

// "benchmark: fps=... cpu_ms=..." (no line break) for the timed frames, the current quality
// level, the GL renderer, the seconds from the start to the first frame of play and the process
// CPU milliseconds per timed frame, and the count of frames over twice the median.
std::string benchmarkLine(const eng::FrameSummary& prmFrames, const std::string& prmRenderer,
                          double prmStartSeconds, double prmCpuMs);

}  // namespace app
