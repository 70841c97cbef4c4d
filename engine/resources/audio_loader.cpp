// WAV and OGG sounds through libsndfile, decoded whole to 16-bit PCM from memory.

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/platform/bounded_file.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {

// libsndfile reads through these from a buffer in memory.
struct MemoryFile {
    // Borrowed from the caller, so the buffer must outlive the decoding.
    const uint8_t* data;
    sf_count_t size;
    // Stays within 0..size; vioSeek refuses to leave that range and vioRead stops at its end.
    sf_count_t pos = 0;
};

sf_count_t vioLength(void* user) {
    return static_cast<MemoryFile*>(user)->size;
}

sf_count_t vioSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->size : 0;
    // Bounding the offset first keeps base + offset from overflowing.
    if (offset > f->size || offset < -f->size) return -1;
    const sf_count_t to = base + offset;
    // Seeking exactly to the end is allowed; a refused seek leaves the position as it was.
    if (to < 0 || to > f->size) return -1;
    f->pos = to;
    return to;
}

sf_count_t vioRead(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    // Near the end the read is cut short: size 100, position 90 and count 32 give 10 bytes.
    const sf_count_t n =
        std::clamp<sf_count_t>(f->size - f->pos, 0, std::max<sf_count_t>(count, 0));
    std::memcpy(out, f->data + f->pos, static_cast<size_t>(n));
    f->pos += n;
    return n;
}

sf_count_t vioWrite(const void*, sf_count_t, void*) {
    // Fills the write slot of the callback table; the sound is opened for reading only.
    return 0;
}

sf_count_t vioTell(void* user) {
    return static_cast<MemoryFile*>(user)->pos;
}

}  // namespace

// Returns null for empty, oversized or undecodable input. The samples are the clip's own, so the
// bytes may be freed afterwards.
std::shared_ptr<const AudioClip> loadAudioClipFromMemory(const uint8_t* bytes, size_t size,
                                                         const std::string& name) {
    if (size == 0 || size > file_limits::kSound) return nullptr;
    MemoryFile mem{bytes, static_cast<sf_count_t>(size)};
    SF_VIRTUAL_IO io{&vioLength, &vioSeek, &vioRead, &vioWrite, &vioTell};
    SF_INFO info{};
    SNDFILE* f = sf_open_virtual(&io, SFM_READ, &info, &mem);
    if (!f) return nullptr;
    // Guard against absurd headers: at most ten minutes of 8 channels at 192 kHz.
    constexpr sf_count_t kMaxFrames = sf_count_t(192000) * 600;
    // Checked before the resize below, because the header's frame and channel counts decide how
    // much is allocated.
    if (info.channels <= 0 || info.channels > 8 || info.samplerate <= 0 ||
        info.samplerate > 192000 || info.frames < 0 || info.frames > kMaxFrames) {
        sf_close(f);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->channels = info.channels;
    clip->sampleRate = info.samplerate;
    clip->samples.resize(static_cast<size_t>(info.frames * info.channels));
    // Counts frames, not samples: one stereo frame is two shorts.
    const sf_count_t got = sf_readf_short(f, clip->samples.data(), info.frames);
    sf_close(f);
    // Trims to what was really decoded: a header promising 1000 stereo frames with 900 present
    // goes from 2000 samples to 1800. A negative count becomes an empty clip.
    clip->samples.resize(
        static_cast<size_t>(std::clamp<sf_count_t>(got, 0, info.frames) * info.channels));
    return clip;
}

// A failed read and a failed decode both return null but log different warnings; an empty file
// that reads without error counts as damaged.
std::shared_ptr<const AudioClip> loadAudioClip(const std::string& file, const std::string& name) {
    std::vector<uint8_t> bytes;
    const FileReadResult read = readFileBounded(file, file_limits::kSound, bytes);
    if (!read.ok()) {
        log::warning("sound " + read.error);
        return nullptr;
    }
    auto clip = loadAudioClipFromMemory(bytes.data(), bytes.size(), name);
    if (!clip) log::warning("sound " + file + " is damaged or not a sound file");
    return clip;
}

}  // namespace eng
