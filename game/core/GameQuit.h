#pragma once
// Ending the game when the player asks for it: Quit Game in the menu, the window's close button,
// a signal to end (a shutdown, a logout, a closed terminal). All of them leave the same way.

#include <string>

namespace ih {

// Writes prmReason to the log, saves the district in play when it is unfinished
// (PrsCore_ScnArea::SaveArea_If_Unfinished) and asks the engine to quit at the end of the frame.
// Once the quit is asked for, a further call does nothing: the district is saved once.
void QuitGame(const std::string& prmReason);

}  // namespace ih
