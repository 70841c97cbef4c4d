#pragma once
// The game's two scenes as the engine loads them by name: "scnMain" with its core, and
// "scnArea" with its core, the interface canvas "cvsUi" and the camera rig "goCamera".
// With AppCore.cpp (which builds every service, the interface's among them) this is the game's
// composition root: the only two files of game/core that include the interface, compiled
// outside the simulation's library (game/CMakeLists.txt, tests/check_layers.cmake).

#include "game/core/GameStart.h"

namespace ih {

void RegisterGameScenes();
// A fresh game: a new AppCore started with prmStart, the scenes registered, the main scene
// loaded.
void StartGame(const GameStart& prmStart = {});

}  // namespace ih
