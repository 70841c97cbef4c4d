#include "engine/audio/audio_system.h"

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

AudioSystem& audio() {
    static AudioSystem instance;
    return instance;
}

}  // namespace eng
