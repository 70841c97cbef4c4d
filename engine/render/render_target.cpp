/*
 * Builds, reuses and deletes an offscreen framebuffer, and copies a framebuffer's pixels into
 * memory. A request that matches what exists after clamping costs no rebuild; any other one
 * deletes all the GL objects first, so ids fetched earlier must be fetched again. The GL context
 * has to be current for all of it.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <cstring>

#include "engine/render/gl.h"

namespace eng {

RenderTarget::~RenderTarget() {
    release();
}

// Ids are zeroed once deleted, so a second call, or the destructor after it, finds nothing left to
// delete.
void RenderTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    fbo_ = color_ = depth_ = colorTexture_ = 0;
    width_ = height_ = samples_ = 0;
}

bool RenderTarget::ensure(int width, int height, int samples, bool sampled) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (samples > 0) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Clamped before the comparison below: where the limit is 4, a request for 8 is stored as
        // 4 and the next request for 8 still matches, instead of rebuilding each time.
        samples = std::min(samples, static_cast<int>(maxSamples));
    }
    samples = std::max(samples, 0);
    // Multisampling wins over `sampled`: a request for both gets renderbuffers and no colour
    // texture.
    sampled = sampled && samples == 0;
    if (fbo_ && width == width_ && height == height_ && samples == samples_ &&
        sampled == (colorTexture_ != 0))
        return true;
    release();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (sampled) {
        glGenTextures(1, &colorTexture_);
        glBindTexture(GL_TEXTURE_2D, colorTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // Read texel by texel: no filtering and no mipmaps, or the texture is incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_,
                               0);
    } else {
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    }
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Colour and depth need the same sample count for the framebuffer to be complete; a count of 0
    // gives plain single-sampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!ok) {
        release();
        return false;
    }
    // Recorded only on success. After a failure everything is zero, so the next call tries again.
    // A rebuild leaves the new framebuffer bound while a reuse binds nothing, so callers bind it
    // themselves.
    width_ = width;
    height_ = height;
    samples_ = samples;
    return true;
}

void readFramebuffer(uint32_t fbo, int width, int height, std::vector<uint8_t>& rgba) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const size_t row = static_cast<size_t>(width) * 4;
    rgba.resize(row * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL reads bottom row first; pictures are stored top row first.
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends inwards; with 5 rows, 0 and 4 then 1 and 3 change places and row 2
    // stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + row * y;
        uint8_t* b = rgba.data() + row * (height - 1 - y);
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

}  // namespace eng
