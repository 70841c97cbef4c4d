#pragma once
// The root of an interface tree. Its elements are laid out in reference units: the canvas is
// scaled to the screen so that a layout made for the reference resolution keeps its
// proportions on any screen shape. matchWidthOrHeight picks what is kept: 0 the width,
// 1 the height, values between blend the two (logarithmically).
//
// Placed on a root scene object; the layout gives that object's transform the screen placement
// (position at the screen centre, scale = scale factor), so world positions of elements are
// screen pixels with the origin at the bottom left.

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace eng {

class GameObject;

class Canvas : public Component {
  public:
    void awake() override;

    glm::vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 1.0f;
    // Canvases are drawn by ascending order; equal orders keep scene order.
    int sortingOrder = 0;

    // Screen pixels per reference unit for this screen size.
    float scaleFactorFor(glm::vec2 screen) const;
    // The scale factor of the last layout.
    float scaleFactor() const { return scale_; }
    // Sizes the canvas to the screen (the layout pass).
    void fitToScreen(glm::vec2 screen);

    // The canvas an element belongs to (the nearest one up its parent chain).
    static Canvas* of(const GameObject& go);

  private:
    float scale_ = 1.0f;
};

}  // namespace eng
