#pragma once
// The dimming panel behind a dialog: as large as the whole canvas, and kept so every frame, so
// that a window resized or switched to fullscreen while the game runs still has every part of
// the screen behind a dialog dimmed and out of the pointer's reach.

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace eng {
class GameObject;
}

namespace ih {

class Mbv_Ui_ScreenDimmer : public eng::Component {
  public:
    // The size of the canvas the object sits on (1280 x 720 before its first layout).
    static glm::vec2 CanvasSize(const eng::GameObject& prmObj);
    // Screen pixels per reference unit of the canvas the object sits on, for the screen as it is
    // now (its layout may not have run this frame); 1 outside a canvas.
    static float ScreenScale(const eng::GameObject& prmObj);

    void update() override;
    // Sets the panel to the canvas's size plus the margin (once the canvas is laid out).
    void Fit();

    glm::vec2 vecMargin{0.0f};  // added to the canvas's size (a panel that overlaps the edges)
};

}  // namespace ih
