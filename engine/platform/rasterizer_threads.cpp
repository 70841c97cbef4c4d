#include "engine/platform/rasterizer_threads.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/platform/device.h"

namespace eng {

int softwareRasterizerThreads(int processors) {
    // llvmpipe draws with at most 16 threads.
    return std::clamp(processors + 1, 1, 16);
}

void chooseSoftwareRasterizerThreads() {
    const std::string n = std::to_string(softwareRasterizerThreads(usableProcessorCount()));
    setenv("LP_NUM_THREADS", n.c_str(), 0);  // 0: a count already set stays
}

}  // namespace eng
