#pragma once
// A sound decoded to 16-bit PCM (interleaved channels), as the resources layer loads it and
// the audio layer plays it.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // frames * channels values

    size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    float length() const { return sampleRate > 0 ? float(frames()) / float(sampleRate) : 0.0f; }
};

}  // namespace eng
