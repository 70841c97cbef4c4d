#pragma once
// A TrueType font and its glyph atlases: one atlas per pixel size, baked on first use, covering
// printable ASCII, Latin-1 and Latin Extended-A (every Turkish letter). Text layout and
// measuring for the interface and the 3D text meshes.

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

struct Glyph {
    // Quad relative to the pen on the baseline, in pixels of the atlas size, y down.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Texture coordinates of the top-left (u0, v0) and bottom-right (u1, v1) corners, with
    // v = 0 at the atlas's lower edge.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float advance = 0;
};

struct FontAtlas {
    int pixelSize = 0;
    float ascent = 0;   // above the baseline, positive
    float descent = 0;  // below the baseline, positive
    float lineGap = 0;
    std::shared_ptr<Texture> texture;  // coverage (PixelFormat::Coverage8): white, in alpha
    std::unordered_map<uint32_t, Glyph> glyphs;
    // The glyph of a code point, or of '?' for one the font lacks.
    const Glyph& glyph(uint32_t cp) const;
    bool has(uint32_t cp) const { return glyphs.count(cp) != 0; }
    float lineHeight() const { return ascent + descent + lineGap; }
};

class Font {
  public:
    // `ttf` holds the font file. valid() is false when it is not a usable font.
    Font(std::string name, std::vector<uint8_t> ttf);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    bool valid() const { return valid_; }
    // Why the font is not valid (empty when it is).
    const std::string& problem() const { return problem_; }
    // The atlas for a pixel size (clamped to 4..256), baked on first use.
    const FontAtlas& atlas(int pixelSize) const;

  private:
    std::string name_;
    std::vector<uint8_t> data_;
    bool valid_ = false;
    std::string problem_;
    struct Info;
    std::unique_ptr<Info> info_;
    mutable std::map<int, std::unique_ptr<FontAtlas>> atlases_;
};

enum class HorizontalAlign { Left, Center, Right };

struct PlacedGlyph {
    // Corners in pixels of the requested size, y down, relative to the layout's top left.
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0.0f};  // width of the widest line, height of all lines
    int lines = 0;
};

// Lays `text` out at `size` pixels using the atlas `atlasSize` (glyph quads are scaled from it).
// With maxWidth > 0 and wrap, lines break at spaces (or inside a word longer than a line).
// Lines are aligned within the widest line (or within maxWidth when it is given).
void layoutText(const Font& font, float size, std::string_view text, float maxWidth, bool wrap,
                HorizontalAlign align, TextLayout& out, int atlasSize = 0);
// Width and height of the text on one line per '\n' (or wrapped at maxWidth when > 0).
glm::vec2 measureText(const Font& font, float size, std::string_view text, float maxWidth = 0.0f);

}  // namespace eng
