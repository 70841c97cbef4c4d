/*
 * Reads a whole sound file into memory as 16-bit samples through libsndfile, giving nullptr and a
 * logged warning when the file cannot be used.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include "engine/platform/log.h"

namespace eng {

std::shared_ptr<AudioClip> decodeAudioFile(const std::string& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) {
        log::warning("cannot read sound " + path + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->sampleRate = info.samplerate;
    clip->channels = info.channels;
    // Mono or stereo only, and at most 28,800,000 frames: ten minutes at 48 kHz, twenty at 24 kHz.
    if (info.channels < 1 || info.channels > 2 || info.frames < 0 ||
        info.frames > 48000LL * 60 * 10) {
        log::warning("sound " + path + " has an unsupported layout");
        sf_close(f);
        return nullptr;
    }
    clip->samples.resize(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t got = sf_readf_short(f, clip->samples.data(), info.frames);
    // A short read keeps just the frames that arrived.
    clip->samples.resize(static_cast<size_t>(got) * info.channels);
    sf_close(f);
    return clip;
}

}  // namespace eng
