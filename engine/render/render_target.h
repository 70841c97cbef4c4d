#pragma once
// An offscreen framebuffer with a colour and a depth buffer, optionally multisampled. Used for
// the reduced-resolution or anti-aliased 3D pass, and as the whole target when there is no
// window (screenshots, tests, benchmarks).

#include <cstdint>
#include <vector>

namespace eng {

class RenderTarget {
  public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // (Re)creates it when the size or sample count differ. False when the GL refuses.
    bool ensure(int width, int height, int samples = 0);
    void release();
    uint32_t framebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

  private:
    uint32_t fbo_ = 0;
    uint32_t color_ = 0;
    uint32_t depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
};

// Reads the framebuffer back as RGBA rows, top row first, with alpha forced to 255.
void readFramebuffer(uint32_t fbo, int width, int height, std::vector<uint8_t>& rgba);

}  // namespace eng
