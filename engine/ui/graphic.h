#pragma once
// Something an interface element draws: a coloured or textured rectangle, or a text. A graphic
// with raycastTarget set also catches the pointer (even when fully transparent), so that a
// panel keeps touches from falling through to what lies behind it.

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/ui/ui_draw_list.h"

namespace eng {

class Graphic : public Component {
  public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    // A multiplier of the colour set by a button's pressed and disabled looks.
    glm::vec4 tint{1.0f};

    glm::vec4 drawColor() const { return color * tint; }
    // Fills in what this graphic draws. The command's corners and clipping are already set;
    // `scale` is the canvas's screen pixels per reference unit.
    virtual void fillCommand(UiDrawCommand& cmd, float scale) const = 0;
};

// A rectangle of one colour, with a picture when `sprite` names one.
class Image : public Graphic {
  public:
    std::string sprite;  // resource path of the picture; empty: plain colour
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};

    void fillCommand(UiDrawCommand& cmd, float scale) const override;
};

}  // namespace eng
