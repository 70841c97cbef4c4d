#pragma once
// The common base of the tests' fixtures: every test starts and ends with a fresh engine
// (eng::resetEngine: scenes and their objects, physics, the clock, input, the interface system;
// what it leaves alone is written in engine/core/engine_reset.h). A fixture that needs more
// overrides SetUp/TearDown and calls these from its own.

#include <gtest/gtest.h>

#include "engine/core/engine_reset.h"

namespace ihtest {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::resetEngine(); }
    void TearDown() override { eng::resetEngine(); }
};

}  // namespace ihtest
