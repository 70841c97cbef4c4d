// What the command line starts a game with: each option's part of the record, as main() and the
// commands used to set them one by one.

#include "app/game_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ih::GameStart startFor(std::vector<std::string> args) {
    args.insert(args.begin(), "ironhive");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::string error;
    const auto o = app::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
    EXPECT_TRUE(o) << error;
    return o ? app::gameStartFor(*o) : ih::GameStart{};
}

TEST(GameStartTest, EachOptionSetsItsPartAndNothingElse) {
    const ih::GameStart plain = startFor({"--headless", "--seconds", "5"});
    EXPECT_FALSE(plain.developerMode);
    EXPECT_FALSE(plain.districtId);
    EXPECT_FALSE(plain.skipGoalCard);
    EXPECT_EQ(plain.seed, 1u);  // the process's own

    const ih::GameStart dev =
        startFor({"--headless", "--seconds", "5", "--dev", "--district", "3", "--seed", "42"});
    EXPECT_TRUE(dev.developerMode);
    EXPECT_EQ(dev.districtId, 3);
    EXPECT_FALSE(dev.skipGoalCard);
    EXPECT_EQ(dev.seed, 42u);

    EXPECT_TRUE(startFor({"--headless", "--seconds", "5", "--skip-goal-card"}).skipGoalCard);
}

TEST(GameStartTest, ABenchmarkPlaysDistrictOneWithoutTheCardUnlessADistrictIsNamed) {
    const ih::GameStart bench = startFor({"--benchmark", "3"});
    EXPECT_EQ(bench.districtId, 1);
    EXPECT_TRUE(bench.skipGoalCard);
    EXPECT_FALSE(bench.developerMode);
    EXPECT_EQ(startFor({"--benchmark", "3", "--district", "2"}).districtId, 2);
}

}  // namespace
