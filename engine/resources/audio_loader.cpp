// WAV and OGG sounds through libsndfile, decoded whole to 16-bit PCM.

#include <sndfile.h>

#include <algorithm>

#include "engine/resources/resources.h"

namespace eng {

std::shared_ptr<const AudioClip> loadAudioClip(const std::string& file, const std::string& name) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->channels = info.channels;
    clip->sampleRate = info.samplerate;
    // Guard against absurd headers: at most ten minutes of 8 channels at 192 kHz.
    constexpr sf_count_t kMaxValues = sf_count_t(192000) * 600 * 8;
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0 ||
        info.frames * info.channels > kMaxValues) {
        sf_close(f);
        return nullptr;
    }
    clip->samples.resize(static_cast<size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_short(f, clip->samples.data(), info.frames);
    sf_close(f);
    clip->samples.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0) * info.channels));
    return clip;
}

}  // namespace eng
