// Sounds: base volumes, distance falloff, one-shot lifetime in game time, the engine loop.

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/rules/GameEnums.h"
#include "game/services/MbvSound.h"
#include "game/services/PrsCore_Sounds.h"
#include "game/units/SoundStatus.h"
#include "tests/game_test.h"

namespace ih {
namespace {

// Opens the audio system before the base set-up and calls InitComp last, so each test starts with
// the clip table filled.
class Sounds : public ihtest::GameTest {
  protected:
    void SetUp() override {
        eng::audio().open(true);
        GameTest::SetUp();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        AppCore::thePC_Sounds->InitComp();
    }
    PrsCore_Sounds& sounds() { return *AppCore::thePC_Sounds; }
};

TEST_F(Sounds, TableClipsLoadWithTheirVolumes) {
    EXPECT_EQ(sounds().dictAudioClips.size(), 10u);
    const AudioClipItem* m2 = sounds().GetAudioClipItem(SoundType::AMMO_MISSILE_02);
    ASSERT_NE(m2, nullptr);
    EXPECT_FLOAT_EQ(m2->ccvVolume, 0.8f);
    EXPECT_FLOAT_EQ(sounds().GetAudioClipItem(SoundType::EXPLOSION_EXPLOSION_01)->ccvVolume, 1.0f);
    // A sound type without a table entry gives null, so callers must check before using the item.
    EXPECT_EQ(sounds().GetAudioClipItem(SoundType::AMMO_MISSILE_04), nullptr);
    // Volumes come with the table even when there are no assets; only the clip itself needs an
    // asset folder.
    if (!eng::resources().assetRoot().empty()) {
        EXPECT_NE(m2->ccvAudioClip, nullptr);
    }
}

// Every shot is heard over the engine of the car the player drives: its base volume is well
// above the engine's.
TEST_F(Sounds, ShotsAreLouderThanTheDrivenEngine) {
    for (int type :
         {SoundType::AMMO_LASER_01, SoundType::AMMO_LASER_02, SoundType::AMMO_LASER_03,
          SoundType::AMMO_MISSILE_01, SoundType::AMMO_MISSILE_02, SoundType::AMMO_MISSILE_03}) {
        const AudioClipItem* shot = sounds().GetAudioClipItem(type);
        ASSERT_NE(shot, nullptr) << type;
        EXPECT_GE(shot->ccvVolume, 1.5f * SoundStatus::kEngineVolume) << type;
    }
}

TEST_F(Sounds, VolumeFallsWithDistanceToAFloor) {
    // Outside the area the camera reads as the origin.
    EXPECT_FLOAT_EQ(sounds().get_Ratio_Distance({10, 0, 0}), 0.6f);
    // A straight fall through 1.0 at distance 0 and 0.6 at 10 would be below zero by 40; the ratio
    // is held at 0.1 instead, so far sounds stay faintly audible.
    EXPECT_FLOAT_EQ(sounds().get_Ratio_Distance({0, 0, 40}), 0.1f);
    EXPECT_FLOAT_EQ(sounds().get_Ratio_Distance({0, 0, 0}), 1.0f);
}

TEST_F(Sounds, OneShotObjectLivesFiveGameSeconds) {
    // A type without a table entry makes no sound object at all.
    EXPECT_EQ(sounds().PlayOneShot(nullptr, {0, 0, 0}, SoundType::AMMO_MISSILE_04), nullptr);
    MbvSound* s = sounds().PlayOneShot(nullptr, {3, 0, 4}, SoundType::EXPLOSION_EXPLOSION_01);
    if (!s) GTEST_SKIP() << "no generated sounds in this build";
    // The weak reference turns false when the object is destroyed, so it can be tested after the
    // raw pointer has become invalid.
    eng::Weak<eng::GameObject> go(&s->gameObject());
    EXPECT_EQ(go->name(), "goSource");
    // The point (3, 0, 4) is 5 units from the camera at the origin, which gives a ratio of 0.8 on
    // the base volume of 1.0.
    EXPECT_FLOAT_EQ(s->asSound->volume(), 1.0f * 0.8f);
    eng::FrameDriver driver;
    for (int i = 0; i < 240; ++i) driver.runFrame(0.02f);  // 4.8 s
    EXPECT_TRUE(go);
    eng::time().setTimeScale(0.0f);  // paused time does not count
    for (int i = 0; i < 100; ++i) driver.runFrame(0.02f);
    EXPECT_TRUE(go);
    eng::time().setTimeScale(1.0f);
    // Twenty frames add 0.4 s to the 4.8 s already counted, which passes five seconds. Had the 2 s
    // of paused frames counted, the object would have gone before the check above.
    for (int i = 0; i < 20; ++i) driver.runFrame(0.02f);
    EXPECT_FALSE(go);
}

TEST_F(Sounds, EngineLoopTakesItsClipAndLoops) {
    eng::GameObject* car = eng::currentScene().createObject("car");
    auto* src = car->addComponent<eng::AudioSource>();
    // The loop starts at volume 0 and must still be playing, so that it can be made audible later
    // by volume alone.
    sounds().PlayContinuously(src, SoundType::ENGINE_ENGINE_03, 0.0f, 0.4f);
    EXPECT_TRUE(src->loop());
    EXPECT_FLOAT_EQ(src->pitch(), 0.4f);
    EXPECT_FLOAT_EQ(src->volume(), 0.0f);
    // A build without generated sounds has no clip to play, but loop, pitch and volume are set all
    // the same.
    if (src->clip()) {
        EXPECT_TRUE(src->isPlaying());
    }
}

}  // namespace
}  // namespace ih
