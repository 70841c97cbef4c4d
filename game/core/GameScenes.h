#pragma once
// The game's two scenes as the engine loads them by name: "scnMain" with its core, and
// "scnArea" with its core, the interface canvas "cvsUi" and the camera rig "goCamera".

#include "game/core/GameStart.h"

namespace ih {

void RegisterGameScenes();
// A fresh game: a new AppCore started with prmStart, the scenes registered, the main scene
// loaded.
void StartGame(const GameStart& prmStart = {});

}  // namespace ih
