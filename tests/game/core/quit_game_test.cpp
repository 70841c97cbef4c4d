// Leaving the game as the player asks (Quit Game, the window closed, a signal to end): an
// unfinished district is saved once, a decided one or one whose saving is off is not, and a
// signal is taken in the frame, where it quits as Quit Game does.

#include <csignal>

#include "engine/platform/exit_signals.h"
#include "game/core/GameQuit.h"
#include "game/rules/GameEnums.h"
#include "tests/game/core/fight_fixture.h"

namespace {

using ih::AppCore;

class QuitGame : public fighttest::FightFixture {
  protected:
    static ih::PrsCore_ScnArea* area() { return AppCore::thePC_ScnArea; }
};

TEST_F(QuitGame, AnUnfinishedDistrictIsSavedOnce) {
    start(1);
    runTo(3.0);  // before the first auto-save
    ASSERT_EQ(prefInt("DistrictSaved"), 0);
    const int saves = area()->ccvSaveCount;
    ih::QuitGame("the window was closed");
    EXPECT_TRUE(eng::device().quitRequested());
    EXPECT_EQ(area()->ccvSaveCount, saves + 1);
    EXPECT_EQ(eng::prefsStore().readAll().getInt("DistrictSaved"), 1);
    EXPECT_EQ(eng::prefsStore().readAll().getString("LAVSecond"),
              std::to_string(AppCore::getSecond()));
    ih::QuitGame("SIGTERM received");
    EXPECT_EQ(area()->ccvSaveCount, saves + 1) << "saved once";
}

TEST_F(QuitGame, NothingIsSavedWhenThereIsNothingUnfinished) {
    struct Case {
        const char* what;
        void (*prepare)();
    };
    const Case cases[] = {
        {"a won fight (its finished save is written)", [] { area()->FinishFight(race(1)); }},
        {"a lost fight", [] { destroy(car()); }},
        {"saving switched off by the developer menu", [] { area()->isAutoSaveEnable = false; }},
    };
    for (const Case& c : cases) {
        SetUp();
        start(1);
        runTo(1.0);
        c.prepare();
        const int saves = area()->ccvSaveCount;
        EXPECT_FALSE(area()->SaveArea_If_Unfinished()) << c.what;
        ih::QuitGame("quit requested from the main menu");
        EXPECT_EQ(area()->ccvSaveCount, saves) << c.what;
        EXPECT_TRUE(eng::device().quitRequested()) << c.what;
        TearDown();
    }
}

TEST_F(QuitGame, ASignalQuitsInTheNextFrameAsQuitGameDoes) {
    eng::catchExitSignals();
    start(1);
    runTo(2.0);
    const int saves = area()->ccvSaveCount;
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_FALSE(eng::device().quitRequested()) << "the handler only notes it";
    frames.runFrame(kFrame);
    EXPECT_TRUE(eng::device().quitRequested());
    EXPECT_EQ(area()->ccvSaveCount, saves + 1);
    EXPECT_EQ(eng::prefsStore().readAll().getInt("DistrictSaved"), 1);
}

}  // namespace
