/*
 * Ends the game once: the device's own quit request is the guard, and the save is skipped when
 * thePC_ScnArea is null.
 */
#include "game/core/GameQuit.h"

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"

namespace ih {

void QuitGame(const std::string& prmReason) {
    eng::Device& device = eng::device();
    if (device.quitRequested()) return;
    eng::log::info(prmReason);
    if (PrsCore_ScnArea* area = AppCore::thePC_ScnArea) area->SaveArea_If_Unfinished();
    device.quit();
}

}  // namespace ih
