#pragma once
// What the command line starts a game with.

#include "app/options.h"
#include "game/core/GameStart.h"

namespace app {

// Developer mode (--dev), the district to open fresh (--district; district 1 for a benchmark),
// the goal card (left out for --skip-goal-card and a benchmark, which measures play, not a
// card waiting for a press), the seed (--seed; the process's own otherwise) and the settings
// in force as they are now (the player's file with this run's choices over them, as main()
// loaded them and the command tuned them).
ih::GameStart gameStartFor(const Options& o);

// The screen a run without a window stands for (--size, --pixel-ratio, --touch-screen), so that
// the interface is laid out as on that screen.
void useScreenOf(const Options& o);

}  // namespace app
