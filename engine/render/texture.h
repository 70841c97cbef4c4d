#pragma once
// A picture held in memory as RGBA8 rows (or single-channel coverage, below; top row first) with
// its sampling state; texture coordinate (0, 0) is its lower-left corner when drawn. The renderer
// uploads the pixels when the texture is first drawn or changed. A texture that knows how to make
// its pixels (a picture read from a file) makes them only when they are first needed, lets the CPU
// copy go once it is uploaded, and makes it anew whenever it is asked for (another GL context, a
// reader of pixels()).

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class FilterMode { Point, Bilinear };
// Rgba8: four bytes a texel. Coverage8: one byte a texel, drawn as white with that alpha (a font's
// glyphs), a quarter of the memory on the CPU and in the driver.
enum class PixelFormat { Rgba8, Coverage8 };
enum class WrapMode { Repeat, Clamp };

class Texture {
  public:
    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);
    // A picture of the given format: `pixels` holds width * height * bytes per texel.
    Texture(std::string name, int width, int height, std::vector<uint8_t> pixels,
            PixelFormat format);
    // Makes the picture's pixels again, as first given (width * height * bytesPerTexel()
    // bytes). Called from worker threads by makePixels: it must touch nothing shared.
    using PixelSource = std::function<std::vector<uint8_t>()>;
    // A picture of a known size whose pixels the source makes when they are first needed.
    Texture(std::string name, int width, int height, PixelSource source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // A texture of one colour (components 0..1), e.g. the blank picture of a new quad.
    static std::shared_ptr<Texture> solid(std::string name, int width, int height,
                                          const glm::vec4& color);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    int bytesPerTexel() const { return format_ == PixelFormat::Coverage8 ? 1 : 4; }
    const std::vector<uint8_t>& pixels() const;
    // Replaces the pixels; `pixels` must hold width * height * bytesPerTexel() bytes. Pixels
    // set this way have no source and are kept.
    void setPixels(int width, int height, std::vector<uint8_t> pixels);

    void setPixelSource(PixelSource source) { source_ = std::move(source); }
    // Lets the CPU copy go when a source can make it again; false (and kept) without one.
    bool dropPixels();
    bool pixelsHeld() const { return !pixels_.empty(); }
    // Makes the pixels of every texture listed that does not hold them, several at a time
    // (the renderer, before it uploads a frame's new pictures).
    static void makePixels(const std::vector<Texture*>& textures);
    FilterMode filter() const { return filter_; }
    void setFilter(FilterMode f);
    WrapMode wrap() const { return wrap_; }
    void setWrap(WrapMode w);
    // Any pixel with alpha below 255 (makes the pixels if they are not made yet).
    bool hasAlpha() const;

    // A small number told apart by the renderer's sort keys.
    uint32_t serial() const { return serial_; }
    // Bumped on every change the GPU copy must follow.
    uint32_t version() const { return version_; }

    // Renderer bookkeeping: the GL name and the version it was uploaded at.
    uint32_t gpuId = 0;
    uint32_t gpuVersion = 0;
    uint32_t gpuEpoch = 0;
    bool gpuTrilinear = true;  // the mipmap filter last set on the GL texture
    int gpuLevelsLeftOut = 0;  // top levels of the picture the GL copy starts below

  private:
    std::string name_;
    int width_;
    int height_;
    mutable std::vector<uint8_t> pixels_;
    PixelSource source_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Repeat;
    PixelFormat format_ = PixelFormat::Rgba8;
    // Takes pixels a source made, checking their size.
    void adoptMade(std::vector<uint8_t> made) const;

    mutable bool hasAlpha_ = false;
    mutable bool alphaKnown_ = false;
    uint32_t serial_;
    uint32_t version_ = 1;
};

}  // namespace eng
