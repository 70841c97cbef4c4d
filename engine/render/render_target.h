#pragma once
// An offscreen framebuffer with a colour and a depth buffer, optionally multisampled, or with
// its colour in a texture that a later pass samples. Used for the reduced-resolution or
// anti-aliased 3D pass, and as the whole target when there is no window (screenshots, tests,
// benchmarks).

#include <cstdint>
#include <vector>

namespace eng {

class RenderTarget {
  public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // (Re)creates it when the size, sample count or kind differ. `sampled`: the colour is a
    // texture (colorTexture(), single-sampled, unfiltered). False when the GL refuses.
    bool ensure(int width, int height, int samples = 0, bool sampled = false);
    void release();
    uint32_t framebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    // The colour texture of a sampled target, 0 otherwise.
    uint32_t colorTexture() const { return colorTexture_; }

  private:
    uint32_t fbo_ = 0;
    uint32_t color_ = 0;
    uint32_t depth_ = 0;
    uint32_t colorTexture_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

// Reads the framebuffer back as RGBA rows, top row first, with alpha forced to 255.
void readFramebuffer(uint32_t fbo, int width, int height, std::vector<uint8_t>& rgba);

}  // namespace eng
