/*
 * Passes a scene object's sound controls on to the audio backend under a source id, keeping its
 * own copy of each setting to read back or send again.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"

namespace eng {

AudioSource::AudioSource() : id_(audio().backend().createSource()) {
    audio().addSource(this);
}

AudioSource::~AudioSource() {
    onDestroy();
}

void AudioSource::onDestroy() {
    // May run before the destructor and again from it: the second removal finds nothing, and the
    // zeroed id skips destroySource().
    audio().removeSource(this);
    if (id_) audio().backend().destroySource(id_);
    id_ = 0;
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    paused_ = false;
    audio().backend().setClip(id_, clip_);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    audio().backend().setLoop(id_, loop);
}

void AudioSource::setVolume(float v) {
    volume_ = v;
    // volume_ stays unscaled so that a gain change can be reapplied: 0.5 with master 0.5 and
    // effects 0.8 sends 0.2.
    audio().backend().setVolume(id_, v * audio().effectsGain());
}

void AudioSource::setPitch(float p) {
    pitch_ = p;
    audio().backend().setPitch(id_, p);
}

void AudioSource::play() {
    if (!clip_) return;
    paused_ = false;
    audio().backend().play(id_);
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    paused_ = true;
    audio().backend().pause(id_);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    audio().backend().play(id_);
}

void AudioSource::stop() {
    paused_ = false;
    audio().backend().stop(id_);
}

bool AudioSource::isPlaying() const {
    return id_ && audio().backend().isPlaying(id_);
}

}  // namespace eng
