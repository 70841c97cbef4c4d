/*
 * Simulates playback with a clock instead of a device: play(), pause() and stop() only change a
 * source's flags and position. advance() then moves the playing sources forward and ends those
 * whose clip has run out, so without regular calls to it no sound would finish. Calls with an id
 * that is not in the table do nothing, and isPlaying() answers false for it.
 */
#include <unordered_map>

#include "engine/audio/audio_system.h"

namespace eng {

namespace {

// Keeps the play state and position of every source; a source that does not loop stops when
// its clip has played out at its pitch.
class NullAudio : public AudioBackend {
  public:
    bool isNull() const override { return true; }
    uint32_t createSource() override {
        // Ids start at 1, leaving 0 free to mean no source.
        sources_[++last_] = {};
        return last_;
    }
    void destroySource(uint32_t id) override { sources_.erase(id); }
    void setClip(uint32_t id, const std::shared_ptr<const AudioClip>& clip) override {
        if (auto* s = find(id)) {
            s->clip = clip;
            s->position = 0.0f;
        }
    }
    void setLoop(uint32_t id, bool loop) override {
        if (auto* s = find(id)) s->loop = loop;
    }
    void setVolume(uint32_t, float) override {}
    void setPitch(uint32_t id, float pitch) override {
        if (auto* s = find(id)) s->pitch = pitch;
    }
    void play(uint32_t id) override {
        if (auto* s = find(id)) {
            // A paused source carries on from its position; one that is playing or stopped starts
            // over.
            if (!s->paused) s->position = 0.0f;
            s->playing = s->clip != nullptr;
            s->paused = false;
        }
    }
    void pause(uint32_t id) override {
        if (auto* s = find(id); s && s->playing) {
            s->playing = false;
            s->paused = true;
        }
    }
    void stop(uint32_t id) override {
        if (auto* s = find(id)) {
            s->playing = s->paused = false;
            s->position = 0.0f;
        }
    }
    bool isPlaying(uint32_t id) override {
        auto* s = find(id);
        return s && s->playing;
    }
    void advance(float seconds) override {
        for (auto& [id, s] : sources_) {
            if (!s.playing || !s.clip) continue;
            // Position counts seconds of the clip: 0.5 real seconds at pitch 2 move it by 1.
            s.position += seconds * s.pitch;
            const float len = s.clip->length();
            if (s.position >= len) {
                // One step can span several rounds of a short loop: 2.3 in a 1-second clip wraps
                // to about 0.3. The length check keeps an empty clip from looping here forever.
                if (s.loop && len > 0.0f) {
                    while (s.position >= len) s.position -= len;
                } else {
                    s.playing = false;
                    s.position = 0.0f;
                }
            }
        }
    }

  private:
    struct Source {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false, playing = false, paused = false;
        float pitch = 1.0f, position = 0.0f;
    };
    Source* find(uint32_t id) {
        auto it = sources_.find(id);
        return it == sources_.end() ? nullptr : &it->second;
    }
    std::unordered_map<uint32_t, Source> sources_;
    uint32_t last_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> makeNullAudioBackend() {
    return std::make_unique<NullAudio>();
}

}  // namespace eng
