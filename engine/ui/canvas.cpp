/*
 * Derives the canvas scale from the screen size and writes size, position and scale to the root
 * object, from which the elements below it are placed.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng {

void Canvas::awake() {
    if (!gameObject().getComponent<RectTransform>()) gameObject().addComponent<RectTransform>();
}

float Canvas::scaleFactorFor(glm::vec2 screen) const {
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    // For a 1920x720 screen and a 1280x720 reference, lw is log2(1.5) and lh is 0: a match of 0
    // gives 1.5, 1 gives 1, and 0.5 gives about 1.22.
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

void Canvas::fitToScreen(glm::vec2 screen) {
    scale_ = scaleFactorFor(screen);
    RectTransform* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    // On a root object there is no parent rectangle, so sizeDelta is the whole size and the
    // anchored position is the local position. A 2560x1440 screen at scale 2 gives size 1280x720
    // at (1280, 720).
    rt->setAnchorMin(glm::vec2(0.5f));
    rt->setAnchorMax(glm::vec2(0.5f));
    rt->setPivot(glm::vec2(0.5f));
    rt->setSizeDelta(screen / scale_);
    rt->setAnchoredPosition(screen * 0.5f);
    // Unchanged values stay unwritten: a write marks every element's kept world matrix stale
    // and lists the canvas as moved, every frame.
    const glm::vec3 scale(scale_);
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    if (transform().localScale() != scale) transform().setLocalScale(scale);
    if (transform().localRotation() != upright) transform().setLocalRotation(upright);
}

Canvas* Canvas::of(const GameObject& go) {
    for (const GameObject* o = &go; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace eng
