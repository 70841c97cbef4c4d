/*
 * Implements a software canvas of float RGBA pixels with straight alpha, plus the font handling it
 * needs. Shapes are described as signed distance functions, turned into edge coverage and mixed in
 * through blend(), which text, gradients and pasted images also use. Filters such as noise and
 * blur rewrite the pixels directly. Values become 8-bit only when the image is saved as PNG.
 */
#include "image.h"

#include <stb_image_write.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace ag {

namespace {

// Gives a repeatable value in -1..1 for a grid point. The arithmetic is unsigned, so overflow
// wraps in a defined way and negative coordinates work too.
float hash2(int x, int y, unsigned seed) {
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffff) / float(0xffffff) * 2.0f - 1.0f;
}

// Blends the hashes of the four surrounding grid points. The fade curve flattens at the grid
// points, which hides the grid lines: 0.25 becomes 0.156 while 0.5 stays 0.5.
float valueNoise(float x, float y, unsigned seed) {
    // floor rather than a plain cast, which would round negative coordinates toward zero and fold
    // the pattern around the axis.
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - float(ix), fy = y - float(iy);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
    float c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Signed distance to the outline, negative inside. The box is shrunk by r and the distance reduced
// by r again, which rounds the corners. For a box 0..10 with r 2, the point (10, 5) gives 2 - 2 =
// 0, while the corner (10, 10) gives 2.83 - 2 = 0.83 and lies outside.
float sdRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    float hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float sdSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 pa = p - a, ba = b - a;
    // Clamping keeps the nearest point between the ends. The small minimum avoids dividing by zero
    // when both ends coincide, and the result is then the distance to that point.
    float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

}  // namespace

Image::Image(int w, int h, glm::vec4 fill) : w_(w), h_(h), px_(size_t(w) * size_t(h), fill) {}

// Source-over mixing. Pixels outside the image are ignored, so callers need not clip.
void Image::blend(int x, int y, glm::vec4 c, float a) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    a *= c.a;
    if (a <= 0) return;
    glm::vec4& d = at(x, y);
    float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    // Colours are weighted by alpha and divided by the resulting alpha. Half coverage over an
    // opaque pixel gives the average of both colours; over an empty pixel the new colour stays
    // pure with alpha 0.5, with no dark fringe.
    glm::vec3 rgb = (glm::vec3(c) * a + glm::vec3(d) * d.a * (1 - a)) / outA;
    d = glm::vec4(rgb, outA);
}

// The function must return a distance in pixels, negative inside. The box (left, top, right,
// bottom) only limits the pixels visited, and an all-zero box means the whole image.
void Image::shape(const std::function<float(float, float)>& sdf, glm::vec4 c, glm::vec4 box) {
    int x0 = 0, y0 = 0, x1 = w_, y1 = h_;
    if (box != glm::vec4(0)) {
        // The margin of two pixels leaves room for the soft edge outside the exact bounds.
        x0 = std::max(0, int(std::floor(box.x)) - 2);
        y0 = std::max(0, int(std::floor(box.y)) - 2);
        x1 = std::min(w_, int(std::ceil(box.z)) + 2);
        y1 = std::min(h_, int(std::ceil(box.w)) + 2);
    }
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float d = sdf(float(x) + 0.5f, float(y) + 0.5f);
            // Turns the distance at the pixel centre into coverage: an outline through the centre
            // gives 0.5, half a pixel inside gives 1 and half a pixel outside gives 0.
            float cov = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cov > 0) blend(x, y, c, cov);
        }
}

void Image::rect(float x0, float y0, float x1, float y1, glm::vec4 c, float r) {
    shape([&](float x, float y) { return sdRoundRect(x, y, x0, y0, x1, y1, r); }, c,
          {x0, y0, x1, y1});
}

void Image::circle(float cx, float cy, float r, glm::vec4 c) {
    shape([&](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, c,
          {cx - r, cy - r, cx + r, cy + r});
}

// r is the middle of the band: r 10 with width 4 covers radii 8 to 12.
void Image::ring(float cx, float cy, float r, float width, glm::vec4 c) {
    shape([&](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width / 2; },
          c, {cx - r - width, cy - r - width, cx + r + width, cy + r + width});
}

// Fills by the even-odd rule, so areas enclosed twice stay open. The outline closes itself, and an
// empty list draws nothing.
void Image::polygon(const std::vector<glm::vec2>& pts, glm::vec4 c) {
    glm::vec4 box(1e9f, 1e9f, -1e9f, -1e9f);
    for (auto& p : pts)
        box = {std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x),
               std::max(box.w, p.y)};
    shape(
        [&](float x, float y) {
            glm::vec2 p(x, y);
            float d = 1e9f;
            bool inside = false;
            // j trails i by one and starts at the last point, which supplies the closing edge.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                d = std::min(d, sdSegment(p, pts[j], pts[i]));
                // One end has to be above the row and the other not, so a vertex shared by two
                // edges is not counted twice and horizontal edges are skipped, which also keeps
                // the division away from zero.
                if ((pts[i].y > y) != (pts[j].y > y) &&
                    x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    inside = !inside;
            }
            return inside ? -d : d;
        },
        c, box);
}

// Distance to a segment gives the line round ends that reach half the width beyond a and b.
void Image::line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 c) {
    glm::vec2 lo = glm::min(a, b) - width, hi = glm::max(a, b) + width;
    shape(
        [&](float x, float y) {
            return sdSegment({x, y}, a, b) - width / 2;
        },
        c, {lo.x, lo.y, hi.x, hi.y});
}

void Image::gradientRect(float x0, float y0, float x1, float y1, glm::vec4 top, glm::vec4 bottom,
                         float r) {
    int ix0 = std::max(0, int(x0) - 1), ix1 = std::min(w_, int(x1) + 2);
    int iy0 = std::max(0, int(y0) - 1), iy1 = std::min(h_, int(y1) + 2);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float cov = std::clamp(0.5f - sdRoundRect(px, py, x0, y0, x1, y1, r), 0.0f, 1.0f);
            if (cov <= 0) continue;
            // Follows the pixel centre, so the first row of a 10-pixel rectangle gets 0.05. The
            // minimum height of 1 avoids a division by zero.
            float t = std::clamp((py - y0) / std::max(y1 - y0, 1.0f), 0.0f, 1.0f);
            blend(x, y, top + (bottom - top) * t, cov);
        }
}

void Image::noise(float amount, float cell, unsigned seed) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // The weights add up to 1, so n stays in -1..1. The noise multiplies the colour, which
            // leaves black black, and alpha is untouched.
            float n = valueNoise(float(x) / cell, float(y) / cell, seed) * 0.65f +
                      valueNoise(float(x) / cell * 3.1f, float(y) / cell * 3.1f, seed + 7) * 0.35f;
            glm::vec4& p = at(x, y);
            p = glm::vec4(glm::clamp(glm::vec3(p) * (1 + amount * n), 0.0f, 1.0f), p.a);
        }
}

void Image::blur(int r) {
    if (r <= 0) return;
    // Premultiplied separable box blur, twice (close to a Gaussian).
    for (int pass = 0; pass < 2; ++pass)
        for (int dir = 0; dir < 2; ++dir) {
            // Each sweep writes to a separate buffer, because the window would otherwise read
            // pixels that are already blurred.
            std::vector<glm::vec4> out(px_.size());
            for (int y = 0; y < h_; ++y)
                for (int x = 0; x < w_; ++x) {
                    glm::vec4 s(0);
                    int n = 0;
                    for (int k = -r; k <= r; ++k) {
                        int xx = dir == 0 ? x + k : x, yy = dir == 0 ? y : y + k;
                        // Samples outside the image count as transparent, so an opaque picture
                        // fades at its border: with r 1, an edge pixel keeps 2/3 of its alpha
                        // after one sweep.
                        ++n;
                        if (xx < 0 || yy < 0 || xx >= w_ || yy >= h_) continue;
                        const glm::vec4& p = at(xx, yy);
                        s += glm::vec4(glm::vec3(p) * p.a, p.a);
                    }
                    s /= float(n);
                    out[size_t(y) * size_t(w_) + size_t(x)] =
                        s.a > 1e-6f ? glm::vec4(glm::vec3(s) / s.a, s.a) : glm::vec4(0);
                }
            px_.swap(out);
        }
}

void Image::multiplyAlpha(float f) {
    for (auto& p : px_) p.a *= f;
}

void Image::paste(const Image& img, int x, int y) {
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            const glm::vec4& s = img.at(px, py);
            // The source alpha goes in as coverage with the colour set to alpha 1; passing it in
            // both places would square it.
            if (s.a > 0) blend(x + px, y + py, glm::vec4(glm::vec3(s), 1), s.a);
        }
}

void Image::draw(const Image& img, float x, float y, float w, float h, glm::vec4 tint) {
    for (int py = std::max(0, int(y)); py < std::min(h_, int(std::ceil(y + h))); ++py)
        for (int px = std::max(0, int(x)); px < std::min(w_, int(std::ceil(x + w))); ++px) {
            // Maps each target pixel centre back into the source, so enlarging leaves no holes.
            float u = (float(px) + 0.5f - x) / w, v = (float(py) + 0.5f - y) / h;
            if (u < 0 || v < 0 || u >= 1 || v >= 1) continue;
            // Bilinear sample.
            float sx = u * float(img.width()) - 0.5f, sy = v * float(img.height()) - 0.5f;
            int ix = int(std::floor(sx)), iy = int(std::floor(sy));
            float fx = sx - float(ix), fy = sy - float(iy);
            // Repeats the border pixels beyond the edge and weights colour by alpha, so the hidden
            // colour of transparent pixels does not bleed into the result.
            auto get = [&](int a, int b) {
                a = std::clamp(a, 0, img.width() - 1);
                b = std::clamp(b, 0, img.height() - 1);
                const glm::vec4& p = img.at(a, b);
                return glm::vec4(glm::vec3(p) * p.a, p.a);
            };
            glm::vec4 s = (get(ix, iy) * (1 - fx) + get(ix + 1, iy) * fx) * (1 - fy) +
                          (get(ix, iy + 1) * (1 - fx) + get(ix + 1, iy + 1) * fx) * fy;
            if (s.a <= 1e-6f) continue;
            blend(px, py, glm::vec4(glm::vec3(s) / s.a, 1) * tint, s.a);
        }
}

void Image::flipVertical() {
    for (int y = 0; y < h_ / 2; ++y)
        for (int x = 0; x < w_; ++x) std::swap(at(x, y), at(x, h_ - 1 - y));
}

void Image::rotate180() {
    // Pixels are stored row by row, so reversing the whole array turns both axes at once.
    std::reverse(px_.begin(), px_.end());
}

// Colour is averaged without regard to alpha, so transparent pixels count fully. The sum uses
// doubles to stay accurate over many pixels.
glm::vec4 Image::average() const {
    glm::dvec4 s(0);
    for (auto& p : px_) s += glm::dvec4(p);
    return px_.empty() ? glm::vec4(0) : glm::vec4(s / double(px_.size()));
}

void Image::save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::vector<unsigned char> bytes(px_.size() * 4);
    // Values are clamped before rounding, because a float outside 0..1 would not fit a byte; 0.5
    // becomes 128.
    for (size_t i = 0; i < px_.size(); ++i)
        for (int k = 0; k < 4; ++k)
            bytes[i * 4 + size_t(k)] =
                (unsigned char)std::lround(std::clamp(px_[i][k], 0.0f, 1.0f) * 255.0f);
    if (!stbi_write_png(file.string().c_str(), w_, h_, 4, bytes.data(), w_ * 4))
        throw std::runtime_error("cannot write " + file.string());
}

// Expects valid UTF-8, as the lead byte alone decides the length. The bytes C3 A9 give (3 << 6) |
// 0x29 = 233.
std::vector<int> utf8Codepoints(const std::string& s) {
    std::vector<int> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = (unsigned char)s[i];
        int cp, n;
        if (c < 0x80)
            cp = c, n = 1;
        else if ((c >> 5) == 6)
            cp = c & 0x1f, n = 2;
        else if ((c >> 4) == 14)
            cp = c & 0x0f, n = 3;
        else
            cp = c & 0x07, n = 4;
        // Stops at the end of the string, so a sequence cut short does not read past it.
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k)
            cp = (cp << 6) | ((unsigned char)s[i + size_t(k)] & 0x3f);
        out.push_back(cp);
        i += size_t(n);
    }
    return out;
}

// Needs six hex digits, with or without a leading '#'; three-digit shorthand is not expanded. The
// | 32 makes letters lower case.
glm::vec4 hex(const char* rgb, float alpha) {
    unsigned v = 0;
    for (const char* p = rgb + (rgb[0] == '#' ? 1 : 0); *p; ++p)
        v = v * 16 + unsigned(*p <= '9' ? *p - '0' : (*p | 32) - 'a' + 10);
    return {float(v >> 16 & 255) / 255.0f, float(v >> 8 & 255) / 255.0f, float(v & 255) / 255.0f,
            alpha};
}

Font::Font(const std::filesystem::path& ttf) {
    std::ifstream in(ttf, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read font " + ttf.string());
    // stb_truetype keeps a pointer into this buffer instead of copying it, so the bytes must stay
    // in place for as long as the font is used.
    data_.assign(std::istreambuf_iterator<char>(in), {});
    auto* info = new stbtt_fontinfo;
    if (!stbtt_InitFont(info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0))) {
        // The destructor does not run when a constructor throws, so the allocation has to be freed
        // here.
        delete info;
        throw std::runtime_error("bad font " + ttf.string());
    }
    info_ = info;
}

Font::~Font() {
    delete static_cast<stbtt_fontinfo*>(info_);
}

// Sums advances and pair kerning just as text() moves its pen. The two must stay in step, or
// centred and right-aligned text would be off.
float Font::width(const std::string& s, float size) const {
    auto* info = static_cast<const stbtt_fontinfo*>(info_);
    float scale = stbtt_ScaleForPixelHeight(info, size);
    auto cps = utf8Codepoints(s);
    float w = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        int adv, lsb;
        stbtt_GetCodepointHMetrics(info, cps[i], &adv, &lsb);
        w += float(adv) * scale;
        if (i + 1 < cps.size())
            w += float(stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1])) * scale;
    }
    return w;
}

// y is the baseline, and x is the left edge, centre or right edge for align 0, 1 or 2. Returns the
// width in pixels.
float Image::text(const Font& f, const std::string& s, float x, float y, float size, glm::vec4 c,
                  int align) {
    auto* info = static_cast<const stbtt_fontinfo*>(f.info());
    float scale = stbtt_ScaleForPixelHeight(info, size);
    float w = f.width(s, size);
    if (align == 1) x -= w / 2;
    if (align == 2) x -= w;
    auto cps = utf8Codepoints(s);
    float pen = x;
    for (size_t i = 0; i < cps.size(); ++i) {
        int adv, lsb, x0, y0, x1, y1;
        stbtt_GetCodepointHMetrics(info, cps[i], &adv, &lsb);
        // The fraction of the pen position is rendered into the glyph, which keeps letter spacing
        // even at small sizes. The same fraction must go to the box and the bitmap calls so that
        // their sizes agree.
        float fx = pen - std::floor(pen);
        stbtt_GetCodepointBitmapBoxSubpixel(info, cps[i], scale, scale, fx, 0, &x0, &y0, &x1, &y1);
        int gw = x1 - x0, gh = y1 - y0;
        // Spaces have an empty box and only move the pen.
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> bmp(size_t(gw) * size_t(gh));
            stbtt_MakeCodepointBitmapSubpixel(info, bmp.data(), gw, gh, gw, scale, scale, fx, 0,
                                              cps[i]);
            int bx = int(std::floor(pen)) + x0, by = int(std::lround(y)) + y0;
            for (int yy = 0; yy < gh; ++yy)
                for (int xx = 0; xx < gw; ++xx) {
                    float a = float(bmp[size_t(yy) * size_t(gw) + size_t(xx)]) / 255.0f;
                    if (a > 0) blend(bx + xx, by + yy, c, a);
                }
        }
        pen += float(adv) * scale;
        if (i + 1 < cps.size())
            pen += float(stbtt_GetCodepointKernAdvance(info, cps[i], cps[i + 1])) * scale;
    }
    return w;
}

// Shrinks the text in steps of 5 percent, for example 20, 19, 18.05, until it fits or the size is
// no longer above 6. Very long text can therefore still exceed maxW.
void Image::textFit(const Font& f, const std::string& s, float cx, float cy, float maxW, float size,
                    glm::vec4 c) {
    while (size > 6 && f.width(s, size) > maxW) size *= 0.95f;
    // Baseline so that capitals sit centred on cy.
    text(f, s, cx, cy + size * 0.36f, size, c, 1);
}

}  // namespace ag
