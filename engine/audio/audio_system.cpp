#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"

namespace eng {

void AudioSystem::open(bool forceNull) {
    backend_.reset();
    if (!forceNull) backend_ = makeOpenAlBackend();
    if (!backend_) {
        if (!forceNull) log::warning("no sound device opened; playing without sound");
        backend_ = makeNullAudioBackend();
    }
}

void AudioSystem::close() {
    backend_.reset();
}

AudioBackend& AudioSystem::backend() {
    if (!backend_) backend_ = makeNullAudioBackend();
    return *backend_;
}

void AudioSystem::setMasterVolume(float v) {
    master_ = std::clamp(v, 0.0f, 1.0f);
    refreshSources();
}

void AudioSystem::setEffectsVolume(float v) {
    effects_ = std::clamp(v, 0.0f, 1.0f);
    refreshSources();
}

void AudioSystem::refreshSources() {
    for (AudioSource* s : sources_) s->setVolume(s->volume());
}

AudioSystem& audio() {
    // Never destroyed: sound sources that close during the process's own teardown still find
    // it (the app closes the device itself before exit).
    static AudioSystem* instance = new AudioSystem;
    return *instance;
}

}  // namespace eng
