/*
 * Turns a string into a mesh of textured quads, and does so lazily. The setters store a value and
 * raise dirty_; the next mesh() or material() call runs rebuild(), which lays the text out, points
 * the material at the font's atlas and replaces the mesh's vertices. Colour skips that path
 * because it is applied to the material on each material() call. One shared slot holds the font
 * for components that have none.
 */
#include "engine/render/text_mesh.h"

#include "engine/platform/bounded_file.h"
#include "engine/platform/log.h"

namespace eng {

namespace {

// The atlas size the world text is baked at: large enough to stay sharp up close.
constexpr int kWorldAtlasSize = 64;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::shared_ptr<Font>& defaultFontSlot() {
    static std::shared_ptr<Font> f;
    return f;
}

}  // namespace

std::shared_ptr<Font> defaultFont() {
    auto& f = defaultFontSlot();
    if (!f) {
        std::vector<uint8_t> data;
        readFileBounded(kSystemFont, file_limits::kFont, data);
        // Stored even when the read failed, so the file is tried and the warning logged once, not
        // on every call. The result is then non-null but not valid().
        f = std::make_shared<Font>("DejaVuSans", std::move(data));
        if (!f->valid()) log::warning(std::string("default font not found: ") + kSystemFont);
    }
    return f;
}

// Null empties the slot, and the next defaultFont() call loads the system font again.
void setDefaultFont(std::shared_ptr<Font> f) {
    defaultFontSlot() = std::move(f);
}

TextMesh::TextMesh()
    : mesh_(std::make_shared<Mesh>("TextMesh")),
      material_(std::make_shared<Material>("Font Material", shaders::kSprite)) {
    renderRegistry().textMeshes.add(this);
}

TextMesh::~TextMesh() {
    renderRegistry().textMeshes.remove(this);
}

void TextMesh::setText(std::string t) {
    // Setting the same text every frame costs no rebuild.
    if (t == text_) return;
    text_ = std::move(t);
    dirty_ = true;
}
void TextMesh::setFont(std::shared_ptr<Font> f) {
    font_ = std::move(f);
    dirty_ = true;
}
void TextMesh::setFontSize(int s) {
    fontSize_ = s;
    dirty_ = true;
}
void TextMesh::setCharacterSize(float s) {
    characterSize_ = s;
    dirty_ = true;
}
void TextMesh::setAlignment(HorizontalAlign a) {
    alignment_ = a;
    dirty_ = true;
}
void TextMesh::setAnchor(TextAlign a) {
    anchor_ = a;
    dirty_ = true;
}

const std::shared_ptr<Mesh>& TextMesh::mesh() {
    if (dirty_) rebuild();
    return mesh_;
}

const std::shared_ptr<Material>& TextMesh::material() {
    // The rebuild is what gives the material its atlas texture, so it has to run even if mesh()
    // was not called first.
    if (dirty_) rebuild();
    material_->setColor(color_);
    return material_;
}

void TextMesh::rebuild() {
    dirty_ = false;
    std::shared_ptr<Font> font = font_ ? font_ : defaultFont();
    const float size = float(fontSize_ > 0 ? fontSize_ : 13);
    TextLayout layout;
    layoutText(*font, size, text_, 0.0f, false, alignment_, layout, kWorldAtlasSize);
    material_->setMainTexture(font->atlas(kWorldAtlasSize).texture);

    // Anchor: which point of the block is the origin. Layout y runs down; world y runs up.
    const int col = static_cast<int>(anchor_) % 3;
    // Anchors count row by row in a 3 by 3 grid: value 5 gives column 2, row 1, the right edge at
    // half height.
    const int row = static_cast<int>(anchor_) / 3;
    const float ax = layout.size.x * 0.5f * float(col);
    const float ay = layout.size.y * 0.5f * float(row);
    const float unit = characterSize_ / 10.0f;

    std::vector<Vertex> v;
    std::vector<uint32_t> idx;
    v.reserve(layout.glyphs.size() * 4);
    idx.reserve(layout.glyphs.size() * 6);
    const glm::vec3 n(0, 0, -1);
    for (const PlacedGlyph& g : layout.glyphs) {
        const float x0 = (g.x0 - ax) * unit, x1 = (g.x1 - ax) * unit;
        // Subtracting from ay flips y: with ay 10, a glyph spanning 1 to 8 downwards gets bottom 2
        // and top 9, before scaling.
        const float y0 = (ay - g.y1) * unit, y1 = (ay - g.y0) * unit;  // bottom, top
        const uint32_t b = static_cast<uint32_t>(v.size());
        v.push_back({{x0, y0, 0}, n, {g.u0, g.v1}});
        v.push_back({{x1, y0, 0}, n, {g.u1, g.v1}});
        v.push_back({{x1, y1, 0}, n, {g.u1, g.v0}});
        v.push_back({{x0, y1, 0}, n, {g.u0, g.v0}});
        // Two triangles share the diagonal; the second glyph has b = 4 and adds 4, 5, 6, 4, 6, 7.
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    mesh_->set(std::move(v), std::move(idx));
}

}  // namespace eng
