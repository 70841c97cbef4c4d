#pragma once
// One loaded clip with its base volume.

#include <memory>

#include "engine/audio/audio_clip.h"

namespace ih {

struct AudioClipItem {
    int ccvAudioClipId = 0;
    std::shared_ptr<const eng::AudioClip> ccvAudioClip;
    float ccvVolume = 0.5f;
};

}  // namespace ih
