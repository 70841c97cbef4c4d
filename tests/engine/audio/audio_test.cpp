// Sound sources on the null device (what headless runs and machines without sound use).

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine_test.h"

namespace {

// One channel at 1000 samples a second makes one silent sample per millisecond: 1.0 gives 1000
// samples.
std::shared_ptr<const eng::AudioClip> clipOfSeconds(float s) {
    auto c = std::make_shared<eng::AudioClip>();
    c->sampleRate = 1000;
    c->channels = 1;
    c->samples.assign(static_cast<size_t>(s * 1000), 0);
    return c;
}

class Audio : public ihtest::EngineTest {};

TEST_F(Audio, NullDeviceKeepsPlayState) {
    eng::audio().open(true);
    ASSERT_TRUE(eng::audio().isNull());
    eng::GameObject* go = eng::currentScene().createObject("goSource");
    auto* src = go->addComponent<eng::AudioSource>();
    src->play();
    EXPECT_FALSE(src->isPlaying()) << "nothing to play without a clip";

    src->setClip(clipOfSeconds(1.0f));
    src->play();
    EXPECT_TRUE(src->isPlaying());
    // The test moves the device's clock by hand, so no real time has to pass.
    eng::audio().backend().advance(0.6f);
    src->pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    eng::audio().backend().advance(5.0f);  // paused time does not count
    src->unPause();
    // Played time is now 0.6 + 0.3 = 0.9 s, just short of the 1 s clip; the 5 s spent paused would
    // have ended it.
    eng::audio().backend().advance(0.3f);
    EXPECT_TRUE(src->isPlaying());
    // This brings the total to 1.1 s, past the end.
    eng::audio().backend().advance(0.2f);
    EXPECT_FALSE(src->isPlaying()) << "a one-shot stops when its clip has played out";

    src->setLoop(true);
    src->setPitch(2.0f);
    src->play();
    // At pitch 2 the clip lasts 0.5 s, so 3.3 s carries it past its end six times and only the
    // loop keeps it playing.
    eng::audio().backend().advance(3.3f);
    EXPECT_TRUE(src->isPlaying());
    eng::currentScene().destroyImmediate(go);  // the source goes with its object
}

}  // namespace
