// The signals that ask the program to end are only noted: the process goes on, and the next
// take says which one came, once.

#include "engine/platform/exit_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(ExitSignals, ASignalIsNotedAndTakenOnce) {
    eng::catchExitSignals();
    EXPECT_EQ(eng::takeExitSignal(), 0);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) {
        ASSERT_EQ(std::raise(s), 0);  // the process goes on
        EXPECT_EQ(eng::takeExitSignal(), s);
        EXPECT_EQ(eng::takeExitSignal(), 0) << "taken once";
    }
    EXPECT_EQ(eng::exitSignalName(SIGTERM), "SIGTERM");
    EXPECT_EQ(eng::exitSignalName(SIGINT), "SIGINT");
    EXPECT_EQ(eng::exitSignalName(SIGHUP), "SIGHUP");
    EXPECT_EQ(eng::exitSignalName(SIGUSR1), "signal " + std::to_string(SIGUSR1));
}

}  // namespace
