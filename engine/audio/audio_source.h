#pragma once
// A sound source on a scene object: a clip played once or looped, with volume and pitch.
// The source goes with its object.

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace eng {

class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }
    void setVolume(float v);
    float volume() const { return volume_; }
    void setPitch(float p);
    float pitch() const { return pitch_; }

    void play();
    void pause();
    // Continues a paused source (plays from the start when it was not paused).
    void unPause();
    void stop();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    void onDestroy() override;

  private:
    uint32_t id_ = 0;
    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    bool paused_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
};

}  // namespace eng
