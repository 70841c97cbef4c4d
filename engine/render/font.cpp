/*
 * Checks a TrueType font, bakes its glyphs into one coverage texture per pixel size, and places
 * text as textured quads. The constructor decides once whether the font is usable; atlas() then
 * bakes a size on first request and keeps it. layoutText takes metrics and texture coordinates
 * from such an atlas, breaks the text into lines, then positions each glyph scaled to the
 * requested size. measureText runs the same layout and returns only its size, so measured and
 * drawn text agree.
 */
#include "engine/render/font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"
#include "engine/render/font_check.h"
#include "engine/render/utf8.h"

namespace eng {

// stb's font record points into the file's bytes instead of copying them, so data_ must stay
// unchanged for as long as this is used.
struct Font::Info {
    stbtt_fontinfo font;
};

namespace {

// Printable ASCII, then Latin-1 and Latin Extended-A (U+00A0..U+017F), and the infinity sign
// (U+221E) that unlimited counts show.
struct Range {
    int first;
    int count;
};
// Each count is the end, exclusive, minus the first code point: 0x7F - 0x20 gives 95 characters,
// ending at '~'.
constexpr Range kRanges[] = {{0x20, 0x7F - 0x20}, {0xA0, 0x180 - 0xA0}, {0x221E, 1}};

// Stands in when the atlas lacks even '?', as with an unusable font: no quad and no advance.
const Glyph kNoGlyph{};

}  // namespace

const Glyph& FontAtlas::glyph(uint32_t cp) const {
    auto it = glyphs.find(cp);
    if (it != glyphs.end()) return it->second;
    it = glyphs.find('?');
    return it != glyphs.end() ? it->second : kNoGlyph;
}

Font::Font(std::string name, std::vector<uint8_t> ttf)
    : name_(std::move(name)), data_(std::move(ttf)), info_(std::make_unique<Info>()) {
    // The rasteriser trusts the file once it opens: everything it can reach is checked first.
    if (!checkTrueTypeFont(data_.data(), data_.size(), &problem_)) return;
    if (!stbtt_InitFont(&info_->font, data_.data(), 0)) {
        problem_ = "the font does not open";
        return;
    }
    // Glyph ids the character map gives are used as indices into the metrics.
    for (const Range& r : kRanges)
        for (int cp = r.first; cp < r.first + r.count; ++cp)
            if (stbtt_FindGlyphIndex(&info_->font, cp) >= info_->font.numGlyphs) {
                problem_ = "the character map names a glyph the font lacks";
                return;
            }
    valid_ = true;
}

Font::~Font() = default;

const FontAtlas& Font::atlas(int pixelSize) const {
    // The clamped size is also the cache key, so requests for 256 and 1000 share one atlas.
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto found = atlases_.find(pixelSize);
    if (found != atlases_.end()) return *found->second;

    auto atlas = std::make_unique<FontAtlas>();
    atlas->pixelSize = pixelSize;
    // An unusable font still yields an atlas, transparent and without glyphs, so callers can lay
    // out text without testing valid().
    if (!valid_) {
        atlas->texture = Texture::solid(name_ + "_atlas", 1, 1, glm::vec4(1, 1, 1, 0));
        return *atlases_.emplace(pixelSize, std::move(atlas)).first->second;
    }
    const stbtt_fontinfo& fi = info_->font;
    // Scales so that ascent plus descent equals pixelSize. With font units 1600 and -400 at size
    // 20, the scale is 0.01, ascent 16 and descent, negated below, 4.
    const float scale = stbtt_ScaleForPixelHeight(&fi, static_cast<float>(pixelSize));
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&fi, &asc, &desc, &gap);
    atlas->ascent = asc * scale;
    atlas->descent = -desc * scale;
    atlas->lineGap = gap * scale;

    constexpr int kRangeCount = sizeof(kRanges) / sizeof(kRanges[0]);
    std::vector<stbtt_packedchar> packed[kRangeCount];
    stbtt_pack_range ranges[kRangeCount];
    for (int r = 0; r < kRangeCount; ++r) {
        packed[r].resize(kRanges[r].count);
        ranges[r] = {};
        ranges[r].font_size = static_cast<float>(pixelSize);
        ranges[r].first_unicode_codepoint_in_range = kRanges[r].first;
        ranges[r].num_chars = kRanges[r].count;
        ranges[r].chardata_for_range = packed[r].data();
    }
    // Grow the atlas until every glyph fits.
    int w = 128, h = 128;
    std::vector<uint8_t> coverage;
    bool ok = false;
    while (!ok && w <= 4096) {
        // Every attempt starts from a blank bitmap of the new size, as a failed one may have left
        // glyphs behind.
        coverage.assign(static_cast<size_t>(w) * h, 0);
        stbtt_pack_context pc;
        // One texel of padding keeps filtering from bleeding a neighbouring glyph in.
        if (stbtt_PackBegin(&pc, coverage.data(), w, h, 0, 1, nullptr)) {
            ok = stbtt_PackFontRanges(&pc, data_.data(), 0, ranges, kRangeCount) != 0;
            stbtt_PackEnd(&pc);
        }
        // Doubles width and height in turn: 128x128, 256x128, 256x256, up to 4096x4096.
        if (!ok) (w == h ? w : h) *= 2;
    }
    if (!ok)
        log::warning("font " + name_ + ": glyphs do not fit an atlas at size " +
                     std::to_string(pixelSize));

    for (int r = 0; r < kRangeCount; ++r) {
        for (int i = 0; i < kRanges[r].count; ++i) {
            const int cp = kRanges[r].first + i;
            // Index 0 is the font's missing glyph; skipping it lets FontAtlas::glyph fall back to
            // '?'. A space is kept regardless, so it still advances the pen.
            if (stbtt_FindGlyphIndex(&fi, cp) == 0 && cp != ' ') continue;
            const stbtt_packedchar& pcd = packed[r][i];
            Glyph g;
            g.x0 = pcd.xoff;
            g.y0 = pcd.yoff;
            g.x1 = pcd.xoff2;
            g.y1 = pcd.yoff2;
            g.u0 = pcd.x0 / float(w);
            // Textures are uploaded bottom row first (v = 0 at the picture's lower edge).
            g.v0 = 1.0f - pcd.y0 / float(h);
            g.u1 = pcd.x1 / float(w);
            // With h = 128, a glyph on rows 32 to 48 gets v0 = 0.75 and v1 = 0.625.
            g.v1 = 1.0f - pcd.y1 / float(h);
            g.advance = pcd.xadvance;
            atlas->glyphs.emplace(static_cast<uint32_t>(cp), g);
        }
    }
    // White glyphs whose alpha is the coverage, one byte a texel. The picture goes once it is
    // uploaded; the coverage kept makes it again (another GL context, a reader of pixels).
    atlas->texture = std::make_shared<Texture>(name_ + "_atlas_" + std::to_string(pixelSize), w, h,
                                               coverage, PixelFormat::Coverage8);
    atlas->texture->setWrap(WrapMode::Clamp);
    // Moves the buffer away, so it must follow the texture's construction from it. The lambda
    // returns a copy and can be called repeatedly.
    atlas->texture->setPixelSource([kept = std::move(coverage)] { return kept; });
    return *atlases_.emplace(pixelSize, std::move(atlas)).first->second;
}

namespace {

struct LineSpan {
    size_t begin, end;
    float width;
};

}  // namespace

void layoutText(const Font& font, float size, std::string_view text, float maxWidth, bool wrap,
                HorizontalAlign align, TextLayout& out, int atlasSize) {
    out.glyphs.clear();
    out.size = {0.0f, 0.0f};
    out.lines = 0;
    if (size <= 0.0f) return;
    const FontAtlas& atlas = font.atlas(atlasSize > 0 ? atlasSize : int(std::lround(size)));
    // Divides by the atlas's real size, which may be rounded or clamped: text at 400 uses the 256
    // atlas scaled by 1.5625.
    const float scale = size / float(atlas.pixelSize);

    // Scratch buffers kept between calls: laying out text each frame allocates nothing.
    thread_local std::vector<uint32_t> cps;
    thread_local std::vector<LineSpan> lines;
    decodeUtf8(text, cps);
    lines.clear();

    auto advance = [&](uint32_t cp) { return atlas.glyph(cp).advance * scale; };
    auto widthOf = [&](size_t a, size_t b) {
        float x = 0.0f;
        for (size_t k = a; k < b; ++k) x += advance(cps[k]);
        return x;
    };
    const bool wrapping = wrap && maxWidth > 0.0f;
    size_t lineStart = 0;
    // SIZE_MAX means the current line has no space to break at yet.
    size_t lastSpace = SIZE_MAX;
    float x = 0.0f;
    for (size_t i = 0; i < cps.size(); ++i) {
        const uint32_t cp = cps[i];
        if (cp == '\n') {
            lines.push_back({lineStart, i, x});
            lineStart = i + 1;
            x = 0.0f;
            lastSpace = SIZE_MAX;
            continue;
        }
        const float adv = advance(cp);
        // A space never forces a break, so it may hang over the edge. Requiring i > lineStart
        // gives each line at least one character, even one wider than maxWidth.
        if (wrapping && cp != ' ' && x + adv > maxWidth && i > lineStart) {
            if (lastSpace != SIZE_MAX) {
                // The space itself falls on neither line. With 10-pixel characters and maxWidth
                // 50, "abc defg" overflows at 'e': the first line is "abc", 30 wide, and x
                // restarts at 10 for the 'd' already passed.
                lines.push_back({lineStart, lastSpace, widthOf(lineStart, lastSpace)});
                lineStart = lastSpace + 1;
                x = widthOf(lineStart, i);
            } else {
                // No space to use, so the word is split and this character opens the next line.
                lines.push_back({lineStart, i, x});
                lineStart = i;
                x = 0.0f;
            }
            lastSpace = SIZE_MAX;
        }
        if (cp == ' ') lastSpace = i;
        x += adv;
    }
    // The last line has no terminator, so empty text counts as one line and a trailing '\n' adds
    // an empty one.
    lines.push_back({lineStart, cps.size(), x});

    float widest = 0.0f;
    for (const LineSpan& l : lines) widest = std::max(widest, l.width);
    const float box = maxWidth > 0.0f ? maxWidth : widest;
    const float lineHeight = atlas.lineHeight() * scale;
    for (size_t li = 0; li < lines.size(); ++li) {
        const LineSpan& l = lines[li];
        float pen = 0.0f;
        // A line of 60 in a box of 100 starts at 20; an unwrapped line wider than the box starts
        // left of zero.
        if (align == HorizontalAlign::Center) pen = (box - l.width) * 0.5f;
        if (align == HorizontalAlign::Right) pen = box - l.width;
        const float baseline = atlas.ascent * scale + float(li) * lineHeight;
        for (size_t k = l.begin; k < l.end; ++k) {
            const Glyph& g = atlas.glyph(cps[k]);
            // Glyphs without area, such as a space, only move the pen.
            if (g.x1 > g.x0 && g.y1 > g.y0)
                out.glyphs.push_back({pen + g.x0 * scale, baseline + g.y0 * scale,
                                      pen + g.x1 * scale, baseline + g.y1 * scale, g.u0, g.v0, g.u1,
                                      g.v1});
            pen += g.advance * scale;
        }
    }
    out.lines = static_cast<int>(lines.size());
    // The gap lies between lines, so the one after the last line is taken off.
    out.size = {widest, lineHeight * float(lines.size()) - atlas.lineGap * scale};
}

glm::vec2 measureText(const Font& font, float size, std::string_view text, float maxWidth) {
    thread_local TextLayout scratch;
    // Alignment shifts glyphs but not the size, so Left serves for every caller.
    layoutText(font, size, text, maxWidth, maxWidth > 0.0f, HorizontalAlign::Left, scratch);
    return scratch.size;
}

}  // namespace eng
