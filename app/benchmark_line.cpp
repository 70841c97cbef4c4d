/*
 * Builds the line in three pieces, a head and a tail of formatted numbers around the renderer's
 * name, and takes the quality level from the current settings at the moment of the call.
 */
#include "app/benchmark_line.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/quality.h"

namespace app {

std::string benchmarkLine(const eng::FrameSummary& prmFrames, const std::string& prmRenderer,
                          double prmStartSeconds, double prmCpuMs) {
    // The level's name with '_' for spaces, so the line stays space-separated (--quality
    // accepts it as written).
    std::string level = eng::quality().current().name;
    std::replace(level.begin(), level.end(), ' ', '_');
    const eng::FrameSummary& s = prmFrames;
    char head[256];
    std::snprintf(head, sizeof head,
                  "benchmark: fps=%.1f median_ms=%.2f p95_ms=%.2f p99_ms=%.2f max_ms=%.2f "
                  "frames=%zu quality=%s renderer=",
                  s.fps, s.medianMs, s.p95Ms, s.p99Ms, s.maxMs, s.frames, level.c_str());
    char tail[96];
    std::snprintf(tail, sizeof tail, " start_s=%.3f cpu_ms=%.2f long_frames=%zu", prmStartSeconds,
                  prmCpuMs, s.longFrames);
    // The name is joined as a string, so its length is not bound by the fixed buffers on either
    // side of it.
    return head + prmRenderer + tail;
}

}  // namespace app
