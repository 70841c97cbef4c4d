#include "engine/platform/process_clock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

const auto gLoaded = std::chrono::steady_clock::now();

// The start time in seconds after boot, from field 22 of /proc/self/stat; negative when
// unreadable. The command name (field 2) may hold spaces and parentheses: fields are counted
// after its last ')'.
double kernelStartAfterBoot() {
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1.0;
    char buf[1024];
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = '\0';
    const char* p = std::strrchr(buf, ')');
    if (!p) return -1.0;
    // Fields 3 to 21 come first.
    p += 1;
    for (int field = 3; field < 22 && *p; ++field) {
        while (*p == ' ') ++p;
        while (*p && *p != ' ') ++p;
    }
    while (*p == ' ') ++p;
    char* end = nullptr;
    const unsigned long long ticks = std::strtoull(p, &end, 10);
    const long hz = sysconf(_SC_CLK_TCK);
    if (end == p || hz <= 0) return -1.0;
    return static_cast<double>(ticks) / static_cast<double>(hz);
}

}  // namespace

double secondsSinceProcessStart() {
    static const double startAfterBoot = kernelStartAfterBoot();
    timespec now{};
    if (startAfterBoot >= 0.0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double since = double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - startAfterBoot;
        if (since >= 0.0) return since;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - gLoaded).count();
}

double processCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0.0;
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace eng
