/*
 * Turns a termination signal into a number that ordinary code polls: the handler stores it in one
 * flag, and takeExitSignal reads and clears that flag. A second signal arriving before the poll
 * replaces the first, so only the latest is reported.
 */
#include "engine/platform/exit_signals.h"

#include <csignal>
#include <string>

namespace eng {

namespace {

// A handler may portably write only a few types, this one among them; 0 means none.
volatile std::sig_atomic_t caught = 0;

extern "C" void noteExitSignal(int prmSignal) {
    caught = prmSignal;
}

}  // namespace

void catchExitSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action {};
    action.sa_handler = noteExitSignal;
    sigemptyset(&action.sa_mask);
    // Reads and writes under way (the save store's) go on instead of failing.
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
}

int takeExitSignal() {
    const int s = caught;
    if (s != 0) caught = 0;
    return s;
}

std::string exitSignalName(int prmSignal) {
    switch (prmSignal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal " + std::to_string(prmSignal);
    }
}

}  // namespace eng
