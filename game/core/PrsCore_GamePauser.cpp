/*
 * Holds game time at scale 0 while at least one pauser name is registered, and reapplies that
 * state after each change to the set.
 */
#include "game/core/PrsCore_GamePauser.h"

#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/services/PrsCore_Sounds.h"

namespace ih {

void PrsCore_GamePauser::ResetComp(int) {
    dictGamePausers.clear();
    CheckGamePaused();
}

// Names form a set, not a counter: adding one twice still takes a single RemovePauser to undo.
void PrsCore_GamePauser::AddPauser(const std::string& prmPauserName) {
    dictGamePausers.insert(prmPauserName);
    CheckGamePaused();
}

void PrsCore_GamePauser::RemovePauser(const std::string& prmPauserName) {
    dictGamePausers.erase(prmPauserName);
    CheckGamePaused();
}

bool PrsCore_GamePauser::IsGamePaused() const {
    return !dictGamePausers.empty();
}

void PrsCore_GamePauser::CheckGamePaused() {
    const bool paused = IsGamePaused();
    eng::time().setTimeScale(paused ? 0.0f : 1.0f);
    // The player's engine sound pauses with the game (sound subsystem).
    AppCore::thePC_Sounds->SetPlayerEnginePaused(paused);
}

}  // namespace ih
