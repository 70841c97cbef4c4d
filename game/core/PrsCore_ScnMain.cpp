/*
 * Asks the scene manager to load the scene named scnMain.
 */
#include "game/core/PrsCore_ScnMain.h"

#include "engine/scene/scene_manager.h"

namespace ih {

void PrsCore_ScnMain::OpenMain() {
    eng::sceneManager().loadScene("scnMain");
}

}  // namespace ih
