/*
 * Keeps the process-wide device in a function-local static, made as a desktop on first use, and
 * works out the language from the locale variables and the number of usable processors. A
 * reference from device() dies with its object when setDevice puts another in the slot, so callers
 * must fetch it again afterwards.
 */
#include "engine/platform/device.h"

#if !defined(__EMSCRIPTEN__)
#include <sched.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace eng {

namespace {

std::unique_ptr<Device>& slot() {
    static std::unique_ptr<Device> d = std::make_unique<DesktopDevice>();
    return d;
}

std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

SystemLanguage DesktopDevice::languageFromLocale(const std::string& locale) {
    auto starts = [&](const char* p) { return locale.rfind(p, 0) == 0; };
    if (starts("tr")) return SystemLanguage::Turkish;
    if (starts("en") || locale.empty() || locale == "C" || locale == "POSIX")
        return SystemLanguage::English;
    return SystemLanguage::Other;
}

DesktopDevice::DesktopDevice() {
    std::string loc = envOr("LC_ALL");
    // An empty variable counts as unset: LC_ALL="" with LANG="tr_TR.UTF-8" still gives Turkish.
    if (loc.empty()) loc = envOr("LC_MESSAGES");
    if (loc.empty()) loc = envOr("LANG");
    language_ = languageFromLocale(loc);
}

Device& device() {
    return *slot();
}
void setDevice(std::unique_ptr<Device> d) {
    slot() = std::move(d);
}

int usableProcessorCount() {
#if defined(__EMSCRIPTEN__)
    return 1;  // a page without threads runs on one
#else
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    // hardware_concurrency() may return 0 when the count is unknown, hence the floor of 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
#endif
}

}  // namespace eng
