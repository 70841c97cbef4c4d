/*
 * Loads a fixed set of clips at start and plays them by sound type. InitComp fills dictAudioClips,
 * which PlayOneShot and PlayContinuously then look up; a type not in it makes no sound. One-shots
 * get a scene object of their own and a volume reduced by camera distance, while continuous sounds
 * use the caller's source, volume and pitch.
 */
#include "game/services/PrsCore_Sounds.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_SoundPath.h"
#include "game/services/MbvSound.h"
#include "game/units/MbvVehicle.h"

namespace ih {

void PrsCore_Sounds::InitComp() {
    // Shots are heard over the player's engine, which plays at SoundStatus::kEngineVolume.
    static const std::pair<int, float> kClips[] = {
        {SoundType::AMMO_LASER_01, 0.5f},          {SoundType::AMMO_LASER_02, 0.5f},
        {SoundType::AMMO_LASER_03, 0.5f},          {SoundType::AMMO_MISSILE_01, 0.5f},
        {SoundType::AMMO_MISSILE_02, 0.8f},        {SoundType::AMMO_MISSILE_03, 0.5f},
        {SoundType::EXPLOSION_EXPLOSION_01, 1.0f}, {SoundType::ENGINE_ENGINE_01, 0.5f},
        {SoundType::ENGINE_ENGINE_02, 0.5f},       {SoundType::ENGINE_ENGINE_03, 0.5f}};
    for (const auto& [type, volume] : kClips) AddAudioClipItem(type, volume);
}

void PrsCore_Sounds::AddAudioClipItem(int prmSoundType, float prmVolume) {
    // The first registration wins: adding a type again changes neither its clip nor its volume.
    if (dictAudioClips.count(prmSoundType)) return;
    AudioClipItem item;
    item.ccvAudioClipId = prmSoundType;
    item.ccvAudioClip =
        eng::resources().clip(Lib_SoundPath::Get_SoundPath_By_SoundTypeId(prmSoundType));
    item.ccvVolume = prmVolume;
    dictAudioClips[prmSoundType] = std::move(item);
}

// The result points into dictAudioClips and stays owned by it; null means the type was never
// added.
const AudioClipItem* PrsCore_Sounds::GetAudioClipItem(int prmSoundType) const {
    auto it = dictAudioClips.find(prmSoundType);
    return it == dictAudioClips.end() ? nullptr : &it->second;
}

float PrsCore_Sounds::get_Ratio_Distance(const glm::vec3& prmPos) const {
    const float d = glm::length(prmPos - AppCore::getCamPosition());
    // Falls off linearly to a floor: 10 units from the camera gives 0.6, and from 22.5 units on it
    // stays at 0.1.
    return std::max(0.1f, 1.0f - 0.04f * d);
}

// Returns null when the type is not registered or its clip is missing, so callers must check
// before using the result.
MbvSound* PrsCore_Sounds::PlayOneShot(eng::GameObject*, const glm::vec3& prmPos, int prmSoundType) {
    const AudioClipItem* item = GetAudioClipItem(prmSoundType);
    if (!item || !item->ccvAudioClip) return nullptr;
    eng::GameObject* go = eng::currentScene().createObject("goSource");
    go->transform().setPosition(prmPos);
    auto* sound = go->addComponent<MbvSound>();
    auto* src = go->addComponent<eng::AudioSource>();
    sound->asSound = src;
    src->setClip(item->ccvAudioClip);
    // Set once, so later camera movement does not change it. AMMO_MISSILE_02 at 10 units plays at
    // 0.8 * 0.6 = 0.48.
    src->setVolume(item->ccvVolume * get_Ratio_Distance(prmPos));
    src->play();
    return sound;
}

void PrsCore_Sounds::PlayContinuously(eng::AudioSource* prmSource, int prmSoundType,
                                      float prmVolume, float prmPitch) {
    const AudioClipItem* item = GetAudioClipItem(prmSoundType);
    if (!prmSource || !item) return;
    prmSource->setClip(item->ccvAudioClip);
    prmSource->setLoop(true);
    // Neither the item's ccvVolume nor the distance ratio is applied here.
    prmSource->setVolume(prmVolume);
    prmSource->setPitch(prmPitch);
    prmSource->play();
}

// Does nothing when the user, the vehicle or its engine source does not exist.
void PrsCore_Sounds::SetPlayerEnginePaused(bool prmPaused) {
    MbvVehicle* v = AppCore::theUser ? AppCore::theUser->scrVehicle.get() : nullptr;
    eng::AudioSource* src = v ? v->theSoundStatus.asEngine.get() : nullptr;
    if (!src) return;
    if (prmPaused)
        src->pause();
    else
        src->unPause();
}

}  // namespace ih
