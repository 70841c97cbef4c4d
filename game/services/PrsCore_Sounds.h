#pragma once
// The game's sounds: every clip loaded once with its base volume; one-shot sounds at a place in
// the world, quieter with the distance from the camera; engine loops whose pitch the driving
// sets; the player's engine paused with the game.

#include <glm/vec3.hpp>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/core/ServiceBase.h"
#include "game/services/AudioClipItem.h"

namespace ih {

class MbvSound;

class PrsCore_Sounds : public ServiceBase {
  public:
    PrsCore_Sounds() : ServiceBase("PrsCore_Sounds") {}

    void InitComp() override;
    void AddAudioClipItem(int prmSoundType, float prmVolume);
    const AudioClipItem* GetAudioClipItem(int prmSoundType) const;
    // A root object "goSource" at the position playing the clip once; none without a clip.
    MbvSound* PlayOneShot(eng::GameObject* goParent, const glm::vec3& prmPos, int prmSoundType);
    // 1 − 0.04 × distance from the area camera, at least 0.1.
    float get_Ratio_Distance(const glm::vec3& prmPos) const;
    void PlayContinuously(eng::AudioSource* prmSource, int prmSoundType, float prmVolume,
                          float prmPitch);
    // Pauses (true) or resumes the engine sound of the player's vehicle, when there is one.
    void SetPlayerEnginePaused(bool prmPaused);

    std::map<int, AudioClipItem> dictAudioClips;
};

}  // namespace ih
