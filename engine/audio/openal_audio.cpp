/*
 * Plays clips through OpenAL behind the AudioBackend interface. makeOpenAlBackend opens the device
 * and context and hands both to an OpenAlAudio, which owns them until its destructor. Callers hold
 * plain source ids, and each call on an id first looks it up in sources_, so an unknown or already
 * destroyed id is ignored. Clips are uploaded the first time a source is given them, and the
 * resulting buffers are shared between sources.
 */
#include <AL/al.h>
#include <AL/alc.h>

#include <unordered_map>

#include "engine/audio/audio_system.h"
#include "engine/platform/log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// A browser keeps a page's sound suspended until the player touches, clicks or types: resume
// the OpenAL contexts (emscripten's, on WebAudio) at each such gesture until they play.
// clang-format off
EM_JS(void, ih_resume_audio_on_gesture, (), {
    const resume = () => {
        let waiting = false;
        for (const id in AL.contexts) {
            const ctx = AL.contexts[id] && AL.contexts[id].audioCtx;
            // A context resumed here still counts as waiting, so the listeners stay until a later
            // gesture finds every context running. The capture flag must be the same in the add
            // and remove calls, or the removal has no effect.
            if (ctx && ctx.state !== "running") {
                ctx.resume();
                waiting = true;
            }
        }
        if (!waiting)
            for (const name of ["pointerup", "touchend", "keydown", "mousedown"])
                document.removeEventListener(name, resume, true);
    };
    for (const name of ["pointerup", "touchend", "keydown", "mousedown"])
        document.addEventListener(name, resume, true);
});
// clang-format on
#endif

namespace eng {

namespace {

class OpenAlAudio : public AudioBackend {
  public:
    OpenAlAudio(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    // The order matters: OpenAL refuses to delete a buffer still attached to a source, so sources
    // go first, and the context must stop being current before it is destroyed and its device
    // closed.
    ~OpenAlAudio() override {
        for (auto& [id, src] : sources_) alDeleteSources(1, &id);
        for (auto& [clip, buf] : buffers_) alDeleteBuffers(1, &buf.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }
    bool isNull() const override { return false; }

    // Returns 0 when OpenAL has no source to give. As 0 is never entered in sources_, later calls
    // with it do nothing.
    uint32_t createSource() override {
        ALuint id = 0;
        alGenSources(1, &id);
        if (alGetError() != AL_NO_ERROR) return 0;
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);  // volume is set by the game from distance
        sources_[id] = true;
        return id;
    }
    void destroySource(uint32_t id) override {
        if (!sources_.erase(id)) return;
        ALuint s = id;
        alSourceStop(s);
        alDeleteSources(1, &s);
    }
    void setClip(uint32_t id, const std::shared_ptr<const AudioClip>& clip) override {
        if (!sources_.count(id)) return;
        // OpenAL does not allow the buffer of a playing or paused source to be changed, so the
        // source is stopped first. A null clip attaches buffer 0, which leaves the source empty.
        alSourceStop(id);
        alSourcei(id, AL_BUFFER, clip ? static_cast<ALint>(bufferFor(clip)) : 0);
    }
    void setLoop(uint32_t id, bool loop) override {
        if (sources_.count(id)) alSourcei(id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    void setVolume(uint32_t id, float v) override {
        if (sources_.count(id)) alSourcef(id, AL_GAIN, v < 0.0f ? 0.0f : v);
    }
    void setPitch(uint32_t id, float p) override {
        // OpenAL accepts only a pitch above zero, so zero and negative values become 0.01.
        if (sources_.count(id)) alSourcef(id, AL_PITCH, p < 0.01f ? 0.01f : p);
    }
    void play(uint32_t id) override {
        if (sources_.count(id)) alSourcePlay(id);
    }
    void pause(uint32_t id) override {
        if (sources_.count(id)) alSourcePause(id);
    }
    void stop(uint32_t id) override {
        if (sources_.count(id)) alSourceStop(id);
    }
    bool isPlaying(uint32_t id) override {
        if (!sources_.count(id)) return false;
        ALint state = 0;
        alGetSourcei(id, AL_SOURCE_STATE, &state);
        // A paused source counts as not playing.
        return state == AL_PLAYING;
    }

  private:
    struct Buffer {
        std::shared_ptr<const AudioClip> clip;  // keeps the key alive
        ALuint id = 0;
    };
    // Finds or makes the buffer for a clip, keyed by the clip's address. The stored shared_ptr
    // stops that address from being reused by another clip, and also means an uploaded clip stays
    // in memory until the backend is destroyed. A failed upload is cached too, so it is logged
    // once per clip.
    ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end()) return it->second.id;
        ALuint buf = 0;
        alGenBuffers(1, &buf);
        const ALenum fmt = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        // The size is in bytes: 100 stereo frames are 200 samples, so 400 bytes.
        alBufferData(buf, fmt, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)),
                     clip->sampleRate);
        if (alGetError() != AL_NO_ERROR) log::warning("cannot upload sound " + clip->name);
        buffers_[clip.get()] = {clip, buf};
        return buf;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<uint32_t, bool> sources_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace

std::unique_ptr<AudioBackend> makeOpenAlBackend() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // Either step can fail, and whatever was opened by then is released before returning nullptr.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
#if defined(__EMSCRIPTEN__)
    ih_resume_audio_on_gesture();
#endif
    return std::make_unique<OpenAlAudio>(device, context);
}

}  // namespace eng
