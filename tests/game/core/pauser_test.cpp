// Pausing: time scale 0 while any dialog is registered.

#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_GamePauser.h"
#include "tests/game_test.h"

namespace {

// The pauser sets the process clock's time scale: a fresh clock and core per test.
class GamePauser : public ihtest::GameTest {};

TEST_F(GamePauser, CountsNamesNotCalls) {
    ih::PrsCore_GamePauser& p = *ih::AppCore::thePC_GamePauser;

    p.AddPauser("pnlMarket");
    p.AddPauser("pnlMainMenu");
    EXPECT_EQ(eng::time().timeScale(), 0.0f);
    p.RemovePauser("pnlMarket");
    EXPECT_TRUE(p.IsGamePaused());
    EXPECT_EQ(eng::time().timeScale(), 0.0f);
    p.RemovePauser("pnlMainMenu");
    EXPECT_EQ(eng::time().timeScale(), 1.0f);

    p.AddPauser("pnlMarket");
    p.AddPauser("pnlMarket");
    p.RemovePauser("pnlMarket");
    EXPECT_FALSE(p.IsGamePaused());
    EXPECT_EQ(eng::time().timeScale(), 1.0f);

    p.RemovePauser("never-added");
    EXPECT_FALSE(p.IsGamePaused());

    p.AddPauser("pnlFightResult");
    p.ResetComp(ih::SceneType::AREA);  // a new area always starts unpaused
    EXPECT_FALSE(p.IsGamePaused());
    EXPECT_EQ(eng::time().timeScale(), 1.0f);
}

}  // namespace
