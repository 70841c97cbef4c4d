#pragma once
// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP: a shutdown or logout, Ctrl+C,
// a closed terminal), caught so that the program ends in its own time. The handler only notes
// which signal came; the frame loop takes it and quits as its own quit does.

#include <string>

namespace eng {

// Installs the handlers; later calls do nothing.
void catchExitSignals();
// The signal that came since the last call, or 0. Taking it clears it.
int takeExitSignal();
// "SIGTERM", "SIGINT", "SIGHUP", or "signal N" for another.
std::string exitSignalName(int prmSignal);

}  // namespace eng
