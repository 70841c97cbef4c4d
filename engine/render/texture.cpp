/*
 * Keeps a picture's CPU pixels in step with its size, alpha flag and version. Pixels arrive either
 * directly through setPixels, which drops the source, or lazily from the source through adoptMade,
 * reached singly from pixels() or in batches from makePixels. Changes to pixels, filter or wrap
 * raise version_, while making or dropping a source's pixels leaves it alone, so a current GPU
 * copy stays current.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/render/gpu_release.h"

namespace eng {

namespace {

uint32_t nextSerial() {
    static std::atomic<uint32_t> counter{0};
    return ++counter;
}

bool anyTranslucent(const std::vector<uint8_t>& px, int bytesPerTexel) {
    const size_t step = static_cast<size_t>(bytesPerTexel);
    // Alpha is the last byte of a texel: RGBA8 tests bytes 3, 7, 11 and so on, while one-byte
    // coverage starts at 0 and tests every byte.
    for (size_t i = step - 1; i < px.size(); i += step)
        if (px[i] != 255) return true;
    return false;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(0), height_(0), serial_(nextSerial()) {
    setPixels(width, height, std::move(rgba));
}

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> pixels,
                 PixelFormat format)
    : name_(std::move(name)), width_(0), height_(0), format_(format), serial_(nextSerial()) {
    setPixels(width, height, std::move(pixels));
}

// Leaves the source uncalled and the alpha unknown. The size is raised to at least 1 x 1, so made
// pixels are never empty and emptiness can mean "not held".
Texture::Texture(std::string name, int width, int height, PixelSource source)
    : name_(std::move(name)),
      width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      source_(std::move(source)),
      serial_(nextSerial()) {}

Texture::~Texture() {
    gpu::releaseTexture(gpuId);
}

std::shared_ptr<Texture> Texture::solid(std::string name, int width, int height,
                                        const glm::vec4& color) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto byte = [](float c) {
        // Clamping first keeps the result within a byte; 0.5 gives 127.5, which lround takes to
        // 128.
        return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    const uint8_t px[4] = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    std::vector<uint8_t> data(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < data.size(); i += 4) std::copy(px, px + 4, data.begin() + i);
    return std::make_shared<Texture>(std::move(name), width, height, std::move(data));
}

void Texture::setPixels(int width, int height, std::vector<uint8_t> pixels) {
    const size_t texel = static_cast<size_t>(bytesPerTexel());
    const size_t need = static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * texel;
    if (width <= 0 || height <= 0 || pixels.size() != need) {
        // A malformed picture becomes one white pixel rather than a read past the end.
        width = height = 1;
        pixels.assign(texel, 255);
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    // A source kept here would let dropPixels discard these pixels and pixels() bring back the
    // earlier picture.
    source_ = nullptr;
    hasAlpha_ = anyTranslucent(pixels_, bytesPerTexel());
    alphaKnown_ = true;
    ++version_;
}

void Texture::adoptMade(std::vector<uint8_t> made) const {
    const size_t need = static_cast<size_t>(width_) * height_ * bytesPerTexel();
    if (made.size() != need) {
        // The source failed or changed under us (a file damaged or rewritten since): a plain
        // white picture of the same size rather than a read past the end.
        log::warning("picture " + name_ + " cannot be read; drawn white");
        made.assign(need, 255);
    }
    pixels_ = std::move(made);
    // Scanned only the first time, since a source is expected to repeat the same picture; the
    // answer outlives dropPixels.
    if (!alphaKnown_) {
        hasAlpha_ = anyTranslucent(pixels_, bytesPerTexel());
        alphaKnown_ = true;
    }
}

const std::vector<uint8_t>& Texture::pixels() const {
    if (pixels_.empty() && source_) adoptMade(source_());
    return pixels_;
}

bool Texture::hasAlpha() const {
    if (!alphaKnown_) pixels();
    return hasAlpha_;
}

void Texture::makePixels(const std::vector<Texture*>& textures) {
    // Duplicates are left out, so a texture listed twice does not have its source run by two
    // threads at once.
    std::vector<Texture*> todo;
    for (Texture* t : textures)
        if (t && t->pixels_.empty() && t->source_ &&
            std::find(todo.begin(), todo.end(), t) == todo.end())
            todo.push_back(t);
    if (todo.size() < 2) {
        for (Texture* t : todo) t->pixels();
        return;
    }
    // Decoding is most of the work and independent per picture: a few threads share the list;
    // the results are taken (and checked, and logged) here, on the caller's thread.
    std::vector<std::vector<uint8_t>> made(todo.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each fetch of next yields a different index, so a slot of made has a single writer and
        // needs no lock.
        for (size_t i = next++; i < todo.size(); i = next++) made[i] = todo[i]->source_();
    };
    // The caller works too, hence the minus one: 5 pictures on 4 processors give 3 helpers.
    const size_t helpers =
        std::min(todo.size(), static_cast<size_t>(std::max(usableProcessorCount(), 1))) - 1;
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& th : threads) th.join();
    for (size_t i = 0; i < todo.size(); ++i) todo[i]->adoptMade(std::move(made[i]));
}

bool Texture::dropPixels() {
    if (!source_) return false;
    // Swapping with an empty vector releases the memory, which clear() would keep as capacity.
    std::vector<uint8_t>().swap(pixels_);
    return true;
}

void Texture::setFilter(FilterMode f) {
    if (f == filter_) return;
    filter_ = f;
    ++version_;
}

void Texture::setWrap(WrapMode w) {
    if (w == wrap_) return;
    wrap_ = w;
    ++version_;
}

}  // namespace eng
