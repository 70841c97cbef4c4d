#pragma once
// Text in the 3D world: UTF-8 laid out with a font's glyph atlas into a mesh of quads in the
// object's x-y plane, readable from a camera looking along +z. One em is fontSize *
// characterSize / 10 world units (so size 10 at character size 1 is one unit tall).

#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_draw_list.h"

namespace eng {

class TextMesh : public Component {
  public:
    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void setText(std::string t);
    // Null: the default font.
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> f);
    int fontSize() const { return fontSize_; }
    void setFontSize(int s);  // 0 means 13, as a default size
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float s);
    const glm::vec4& color() const { return color_; }
    void setColor(const glm::vec4& c) { color_ = c; }
    HorizontalAlign alignment() const { return alignment_; }
    void setAlignment(HorizontalAlign a);
    // Which point of the text block sits at the object's origin.
    TextAlign anchor() const { return anchor_; }
    void setAnchor(TextAlign a);

    // The glyph quads (rebuilt when anything changed) and the material that draws them.
    const std::shared_ptr<Mesh>& mesh();
    const std::shared_ptr<Material>& material();

  private:
    friend class RenderList<TextMesh>;
    void rebuild();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    glm::vec4 color_{1.0f};
    HorizontalAlign alignment_ = HorizontalAlign::Left;
    TextAlign anchor_ = TextAlign::UpperLeft;
    bool dirty_ = true;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    size_t registryIndex_ = 0;
};

// The font used when none is given: the game's assets may name one, else DejaVu Sans.
std::shared_ptr<Font> defaultFont();
void setDefaultFont(std::shared_ptr<Font> f);

}  // namespace eng
