#pragma once
// The common base of the game's test fixtures: a fresh engine (EngineTest) and a fresh game
// core (ih::AppCore::Reset: every service, table and record made anew) at the start and at the
// end of every test. The scenes go first, so that components leave while the services they
// reach still exist.

#include "game/core/AppCore.h"
#include "tests/engine_test.h"

namespace ihtest {

class GameTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ih::AppCore::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ih::AppCore::Reset();
    }
};

}  // namespace ihtest
