#pragma once
// What every fuzz target shares: the entry point libFuzzer calls (and the replay runner of the
// default tests calls the same way), and a quiet log, so that the warnings a damaged input is
// meant to give do not flood the run.

#include <cstddef>
#include <cstdint>

#include "engine/platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline void quietLog() {
    static const bool once = [] {
        eng::log::setStderrLevel(eng::log::Level::Error);
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
