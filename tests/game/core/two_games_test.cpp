// Two games played one after the other in one process, each after the reset every test starts
// with, play alike: nothing of the first (the random source, the clock, the services, the
// player record's wiring, what it started with, what it asked of the engine) reaches the second.

#include <cstdint>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/render/quality.h"
#include "game/core/GameQuit.h"
#include "game/core/GameStart.h"
#include "game/persistence/PlayerSettings.h"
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

// The first game's player turns the sound down, picks the lowest quality and quits from the
// menu; the next game starts with the settings it is given, at full volume, and plays on.
TEST_F(TwoGames, WhatTheFirstGameAskedOfTheEngineIsGoneInTheSecond) {
    start(1);
    runTo(2.0);
    ih::PlayerSettings& s = ih::PlayerSettings::Get();
    s.SetMasterVolume(0.25f);
    s.SetEffectsVolume(0.0f);
    s.SetQuality(eng::quality().names().front());
    s.ApplyToEngine();
    ASSERT_EQ(eng::audio().masterVolume(), 0.25f);
    ASSERT_EQ(eng::quality().level(), 0);
    ih::QuitGame("quit requested from the main menu");
    ASSERT_TRUE(eng::device().quitRequested());

    TearDown();
    SetUp();
    EXPECT_FALSE(eng::device().quitRequested());
    EXPECT_EQ(eng::audio().masterVolume(), 1.0f);
    EXPECT_EQ(eng::audio().effectsVolume(), 1.0f);
    EXPECT_EQ(eng::quality().level(), eng::QualitySettings::kDefaultLevel);
    start(1);
    runTo(3.0);
    EXPECT_GE(ih::AppCore::getSecond(), 2);
    EXPECT_FALSE(eng::device().quitRequested());
}

TEST_F(TwoGames, AGameStartsWithItsOwnRecordAndNothingOfThePreviousOne) {
    ih::GameStart first = ihtest::DeveloperStart();
    first.districtId = 2;
    first.seed = 99;
    first.settings.OverrideLanguage(ih::PlayerSettings::Language::Turkish);
    ih::AppCore::Reset(first);
    EXPECT_TRUE(ih::AppCore::isDeveloperMode);
    EXPECT_FALSE(ih::AppCore::isGoalCardShown);
    EXPECT_EQ(ih::PrsCore_ScnArea::ccvOpenDistrictId_Once, 2);
    EXPECT_EQ(eng::random().seed(), 99u);
    EXPECT_EQ(ih::PlayerSettings::Get().GetLanguage(), ih::PlayerSettings::Language::Turkish);
    eng::random().range(0, 1000);  // the first game draws

    ih::AppCore::Reset();
    EXPECT_FALSE(ih::AppCore::isDeveloperMode);
    EXPECT_TRUE(ih::AppCore::isGoalCardShown);
    EXPECT_FALSE(ih::PrsCore_ScnArea::ccvOpenDistrictId_Once);
    EXPECT_EQ(ih::PlayerSettings::Get().GetLanguage(), ih::PlayerSettings::Language::System);
    eng::Random fresh;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(eng::random().range(0, 1000000), fresh.range(0, 1000000));
}

}  // namespace
