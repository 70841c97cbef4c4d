// Sound sources on the null device (what headless runs and machines without sound use), and
// decoding a WAV file.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace {

std::shared_ptr<eng::AudioClip> clipOfSeconds(float s) {
    auto c = std::make_shared<eng::AudioClip>();
    c->sampleRate = 1000;
    c->samples.assign(static_cast<size_t>(s * 1000), 0);
    return c;
}

TEST(Audio, NullDeviceKeepsPlayState) {
    eng::audio().open(true);
    ASSERT_TRUE(eng::audio().isNull());
    eng::sceneManager().reset();
    eng::GameObject* go = eng::currentScene().createObject("goSource");
    auto* src = go->addComponent<eng::AudioSource>();
    src->play();
    EXPECT_FALSE(src->isPlaying()) << "nothing to play without a clip";

    src->setClip(clipOfSeconds(1.0f));
    src->play();
    EXPECT_TRUE(src->isPlaying());
    eng::audio().backend().advance(0.6f);
    src->pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    eng::audio().backend().advance(5.0f);  // paused time does not count
    src->unPause();
    eng::audio().backend().advance(0.3f);
    EXPECT_TRUE(src->isPlaying());
    eng::audio().backend().advance(0.2f);
    EXPECT_FALSE(src->isPlaying()) << "a one-shot stops when its clip has played out";

    src->setLoop(true);
    src->setPitch(2.0f);
    src->play();
    eng::audio().backend().advance(3.3f);
    EXPECT_TRUE(src->isPlaying());
    eng::currentScene().destroyImmediate(go);  // the source goes with its object
}

TEST(Audio, DecodesWavAndRefusesJunk) {
    const auto dir = std::filesystem::temp_directory_path() / "ih_audio_test";
    std::filesystem::create_directories(dir);
    const std::string wav = (dir / "tone.wav").string();
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(wav.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    std::vector<short> tone(2205);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<short>(10000 * std::sin(i * 0.1));
    sf_writef_short(f, tone.data(), static_cast<sf_count_t>(tone.size()));
    sf_close(f);

    auto clip = eng::decodeAudioFile(wav);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, 22050);
    EXPECT_EQ(clip->samples.size(), tone.size());
    EXPECT_NEAR(clip->lengthSeconds(), 0.1f, 1e-4f);
    EXPECT_EQ(clip->samples[10], tone[10]);

    const std::string junk = (dir / "junk.wav").string();
    FILE* j = std::fopen(junk.c_str(), "wb");
    std::fputs("not a sound", j);
    std::fclose(j);
    EXPECT_EQ(eng::decodeAudioFile(junk), nullptr);
    EXPECT_EQ(eng::decodeAudioFile((dir / "missing.wav").string()), nullptr);
}

}  // namespace
