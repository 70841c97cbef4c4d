#pragma once
// A decoded sound: 16-bit PCM, interleaved channels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    float lengthSeconds() const {
        return channels > 0 && sampleRate > 0
                   ? static_cast<float>(samples.size() / channels) / static_cast<float>(sampleRate)
                   : 0.0f;
    }
};

// Decodes a WAV or OGG file. Returns nullptr (and logs a warning) when it cannot be read.
std::shared_ptr<AudioClip> decodeAudioFile(const std::string& path);

}  // namespace eng
