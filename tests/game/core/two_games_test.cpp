// Two games played one after the other in one process, each after the reset every test starts
// with, play alike: nothing of the first (the random source, the clock, the services, the
// player record's wiring) reaches the second.

#include <cstdint>
#include <string>

#include "tests/game/core/fight_fixture.h"

namespace {

class TwoGames : public fighttest::FightFixture {
  protected:
    // District 1 fresh, driven and fired at for 12 seconds; where everything ended, as text.
    std::string play() {
        start(1, "0 down W\n1 down K\n4 down D\n5 up D\n8 up K\n9 down L\n9.5 up L\n");
        runTo(12.0);
        std::string out = "second " + std::to_string(ih::AppCore::getSecond());
        out += " fight " + std::to_string(ih::AppCore::thePC_ScnArea->ccvFightResult);
        for (const ih::MbvUnit* u : ih::AppCore::thePC_Units->Get_Units()) {
            const glm::vec3 p = u->transform().position();
            out += "\n" + std::to_string(u->ccvUnitId) + " " + std::to_string(u->ccvHealth) + " " +
                   std::to_string(static_cast<int64_t>(p.x * 100)) + " " +
                   std::to_string(static_cast<int64_t>(p.z * 100));
        }
        return out;
    }
};

TEST_F(TwoGames, TheSecondGameInAProcessPlaysAsTheFirst) {
    const std::string first = play();
    // Whatever the first game left behind: the random source moved on, the clock ran.
    TearDown();
    SetUp();
    const std::string second = play();
    EXPECT_EQ(first, second);
    EXPECT_GE(ih::AppCore::getSecond(), 10);  // both games really played
}

}  // namespace
