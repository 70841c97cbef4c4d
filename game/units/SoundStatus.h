#pragma once
// The engine-sound state of one unit: the source the unit builder attached, the clip's sound
// type and the pitch range the driving maps the wheel speed into.

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class SoundStatus {
  public:
    // The volume of a driven engine: low enough that shots are heard over it.
    static constexpr float kEngineVolume = 0.3f;

    // Pitch = min(pitchMax, |prmValue| + pitchMin), kept in pitchCur and applied to the source,
    // whose volume becomes kEngineVolume.
    void SetEnginePitch(float prmValue);

    eng::Weak<eng::GameObject> goSource;
    eng::Weak<eng::AudioSource> asEngine;
    int ccvSoundType = SoundType::NONE;
    float pitchMin = 0.3f;
    float pitchMax = 1.0f;
    float pitchCur = 0.4f;
    float volume = 0.0f;
};

}  // namespace ih
