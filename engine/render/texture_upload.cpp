// Texture uploads of the renderer: the picture flipped to GL's row order, its mipmap levels made
// on the CPU (mip_chain.h), the top levels left out that the quality level's texture limit does
// not want in the 3D pass. A single-channel picture goes up as R8 (GL 3.3 and GL ES 3.0 both have
// it), its one channel read as alpha over white.

#include <algorithm>
#include <cstring>

#include "engine/render/gl.h"
#include "engine/render/mip_chain.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

// Top levels the GL copy may leave out: only for a mipmapped picture; one sampled point by
// point is drawn as it is.
int levelsToLeaveOut(const Texture& tex, int limit) {
    if (tex.filter() == FilterMode::Point) return 0;
    return levelsOverLimit(tex.width(), tex.height(), limit);
}

// The GL copy is current and has at least the detail wanted.
bool uploadedFor(const Texture& tex, uint32_t epoch, int limit) {
    return tex.gpuEpoch == epoch && tex.gpuId && tex.gpuVersion == tex.version() &&
           tex.gpuLevelsLeftOut <= levelsToLeaveOut(tex, limit);
}

}  // namespace

uint32_t Renderer::bindTexture(Texture* tex, int limit) {
    glActiveTexture(GL_TEXTURE0);
    if (!tex) {
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        return whiteTexture_;
    }
    if (tex->gpuEpoch != epoch_) {  // a name of an earlier context
        tex->gpuId = 0;
        tex->gpuEpoch = epoch_;
    }
    const bool point = tex->filter() == FilterMode::Point;
    if (uploadedFor(*tex, epoch_, limit)) {
        glBindTexture(GL_TEXTURE_2D, tex->gpuId);
        if (!point && tex->gpuTrilinear != trilinear_) setMipmapFilter(*tex);
        return tex->gpuId;
    }
    if (!tex->gpuId) glGenTextures(1, &tex->gpuId);
    glBindTexture(GL_TEXTURE_2D, tex->gpuId);
    // WebGL has no texture swizzle: there a single-channel picture goes up as white RGBA with
    // its channel as alpha.
    const bool coverage = tex->format() == PixelFormat::Coverage8 && !kWebGl;
    const bool expand = tex->format() == PixelFormat::Coverage8 && kWebGl;
    const GLint internal = coverage ? GL_R8 : GL_RGBA8;
    const GLenum format = coverage ? GL_RED : GL_RGBA;
    const int texel = expand ? 4 : tex->bytesPerTexel();
    if (coverage) {
        const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        const GLenum names[4] = {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                 GL_TEXTURE_SWIZZLE_A};
        for (int c = 0; c < 4; ++c) glTexParameteri(GL_TEXTURE_2D, names[c], swizzle[c]);
    }
    // Pictures are stored top row first; GL wants the bottom row first.
    int w = tex->width(), h = tex->height();
    const size_t row = static_cast<size_t>(w) * texel;
    std::vector<uint8_t> level(row * h);
    for (int y = 0; y < h; ++y) {
        uint8_t* to = level.data() + row * (h - 1 - y);
        if (!expand) {
            std::memcpy(to, tex->pixels().data() + row * y, row);
            continue;
        }
        const uint8_t* from = tex->pixels().data() + static_cast<size_t>(w) * y;
        for (int x = 0; x < w; ++x) {
            to[4 * x] = to[4 * x + 1] = to[4 * x + 2] = 255;
            to[4 * x + 3] = from[x];
        }
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (point) {
        // Set before the upload, so that the driver keeps storage for this one level only.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, level.data());
        tex->gpuLevelsLeftOut = 0;
    } else {
        // The levels are made here rather than by the driver (see mip_chain.h); those above
        // the limit only to make the next one.
        const int leftOut = levelsToLeaveOut(*tex, limit);
        auto halve = [&] {
            level = halvePixels(level.data(), w, h, texel);
            w = halvedSize(w);
            h = halvedSize(h);
        };
        for (int i = 0; i < leftOut; ++i) halve();
        int last = 0;
        for (;; ++last) {
            glTexImage2D(GL_TEXTURE_2D, last, internal, w, h, 0, format, GL_UNSIGNED_BYTE,
                         level.data());
            if (w == 1 && h == 1) break;
            halve();
        }
        // Levels below 1 x 1 left from an earlier, bigger copy are not part of this one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, last);
        tex->gpuLevelsLeftOut = leftOut;
        setMipmapFilter(*tex);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = tex->wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    tex->gpuVersion = tex->version();
    tex->dropPixels();  // the GL copy is the one drawn; a picture with a source lets its own go
    return tex->gpuId;
}

void Renderer::preparePixels(std::vector<Texture*>& candidates, int limit) {
    const auto uploaded = [this, limit](const Texture* t) {
        return !t || uploadedFor(*t, epoch_, limit);
    };
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), uploaded),
                     candidates.end());
    Texture::makePixels(candidates);
}

void Renderer::setMipmapFilter(Texture& tex) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    trilinear_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    tex.gpuTrilinear = trilinear_;
}

}  // namespace eng
