#pragma once
// The rectangle of an interface element, placed the way game-engine interfaces place them:
//   - anchorMin / anchorMax: fractions (0, 0 bottom left; 1, 1 top right) of the parent's
//     rectangle; equal anchors pin the element to one point, different ones stretch it;
//   - sizeDelta: the element's size minus the size of the anchor rectangle;
//   - pivot: the fraction of the element that sits at its position, and the centre of its
//     rotation and scale;
//   - anchoredPosition: where the pivot sits relative to the anchor reference point, which is
//     the point of the anchor rectangle at the pivot's fractions.
// The element's local position (the Transform's) is derived: local = parent rect min +
// lerp(anchorMin, anchorMax, pivot) × parent size + anchoredPosition. Code may also set the
// Transform's local position directly; the anchored position then follows it.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace eng {

class GameObject;

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec2 max() const { return min + size; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class RectTransform final : public Component {
  public:
    void awake() override;

    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 p);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(glm::vec2 s);
    glm::vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(glm::vec2 a);
    glm::vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(glm::vec2 a);
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 p);
    // Sets the Transform's local position; the anchored position follows.
    void setLocalPosition(const glm::vec3& p);

    // The element's size in its parent's units.
    glm::vec2 size() const;
    // The element's rectangle in its own local space (the pivot at the origin).
    UiRect rect() const { return rectOf(size()); }
    // Writes the local position for the parent's current rectangle (the layout pass).
    void applyLayout();
    // The same, given the parent's rectangle (null: the parent has none), as the layout pass
    // knows it already; returns this element's rectangle.
    UiRect applyLayout(const UiRect* parentRect);

    static RectTransform* of(const GameObject& go);

  private:
    UiRect rectOf(glm::vec2 size) const { return {-pivot_ * size, size}; }
    const UiRect* parentRect(UiRect& storage) const;
    glm::vec2 anchorReference() const;
    glm::vec2 anchorReference(const UiRect* parentRect) const;
    void adoptDirectMove() const;
    void adoptDirectMove(glm::vec2 reference) const;
    void writeLocal();
    void writeLocal(glm::vec2 reference);

    mutable glm::vec2 anchoredPos_{0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    mutable glm::vec3 written_{0.0f};
};

}  // namespace eng
