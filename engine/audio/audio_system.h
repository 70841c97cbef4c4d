#pragma once
// Sound output. A real device through OpenAL, or the null device (headless runs, machines with
// no sound card): the null device keeps every source's state and timing without making sound,
// so the game behaves the same either way.

#include <cstdint>
#include <memory>
#include <set>

#include "engine/audio/audio_clip.h"

namespace eng {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual bool isNull() const = 0;
    virtual uint32_t createSource() = 0;
    virtual void destroySource(uint32_t id) = 0;
    virtual void setClip(uint32_t id, const std::shared_ptr<const AudioClip>& clip) = 0;
    virtual void setLoop(uint32_t id, bool loop) = 0;
    virtual void setVolume(uint32_t id, float volume) = 0;
    virtual void setPitch(uint32_t id, float pitch) = 0;
    virtual void play(uint32_t id) = 0;
    virtual void pause(uint32_t id) = 0;
    virtual void stop(uint32_t id) = 0;
    virtual bool isPlaying(uint32_t id) = 0;
    // Advances the null device's clock (the real device keeps its own).
    virtual void advance(float seconds) { (void)seconds; }
};

class AudioSource;

class AudioSystem {
  public:
    // Opens the default device; with `forceNull` (headless) or when no device opens, the null
    // device (OpenAL's own null driver is tried first so the OpenAL path still runs).
    void open(bool forceNull);
    void close();
    AudioBackend& backend();
    bool isNull() { return backend().isNull(); }

    // The player's volumes, 0 to 1: the master volume scales every source, the effects volume
    // every sound effect (all the sounds a game makes unless it adds music). A change reaches
    // the sources that are playing at once.
    void setMasterVolume(float v);
    float masterVolume() const { return master_; }
    void setEffectsVolume(float v);
    float effectsVolume() const { return effects_; }
    // What a source's own volume is multiplied by.
    float effectsGain() const { return master_ * effects_; }

    // Live sources, so that a volume change reaches them (the sources register themselves).
    void addSource(AudioSource* s) { sources_.insert(s); }
    void removeSource(AudioSource* s) { sources_.erase(s); }

  private:
    void refreshSources();

    std::unique_ptr<AudioBackend> backend_;
    std::set<AudioSource*> sources_;
    float master_ = 1.0f;
    float effects_ = 1.0f;
};

AudioSystem& audio();

std::unique_ptr<AudioBackend> makeNullAudioBackend();
// nullptr when OpenAL cannot open a device.
std::unique_ptr<AudioBackend> makeOpenAlBackend();

}  // namespace eng
