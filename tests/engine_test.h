#pragma once
// The common base of the tests' fixtures: every test starts and ends with a fresh engine
// (eng::resetEngine: scenes and their objects, physics, the clock, input, the interface system,
// the random source, ...; what it leaves alone is written in engine/core/engine_reset.h). A
// fixture that needs more overrides SetUp/TearDown and calls these from its own; one that draws
// a random stream of its own sets `seed` in its constructor.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/engine_reset.h"

namespace ihtest {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::resetEngine(seed); }
    void TearDown() override { eng::resetEngine(); }

    // The random source's seed at the start of each test (1, the process's own, unless the
    // fixture chooses another).
    uint64_t seed = 1;
};

}  // namespace ihtest
