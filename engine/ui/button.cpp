/*
 * Turns pointer events into a pressed flag, a tint and listener calls. The tint is not stored as a
 * state of its own: refreshLook derives it from the two flags, with disabled winning over pressed.
 */
#include "engine/ui/button.h"

#include "engine/scene/game_object.h"

namespace eng {

void Button::click() {
    const auto copy = listeners_;  // a listener may hide, rebuild or destroy this button
    for (const auto& fn : copy) fn();
}

void Button::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    refreshLook();
}

void Button::setTargetGraphic(Graphic* g) {
    target_ = g;
    refreshLook();
}

Graphic* Button::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return gameObject().getComponent<Graphic>();
}

// Drag kinds are refused, so a drag that starts on the button goes on to a parent that handles it.
bool Button::handles(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up ||
           kind == PointerEventKind::Click;
}

void Button::onPointerEvent(PointerEventKind kind, const PointerEventData&) {
    switch (kind) {
        case PointerEventKind::Down:
            pressed_ = interactable_;
            break;
        case PointerEventKind::Up:
            pressed_ = false;
            break;
        case PointerEventKind::Click:
            if (interactable_ && isActiveAndEnabled()) {
                // The look is refreshed before the listeners run and the button is not touched
                // after them, because a listener may have destroyed it.
                refreshLook();
                click();
                return;
            }
            break;
        default:
            break;
    }
    refreshLook();
}

void Button::refreshLook() {
    if (Graphic* g = targetGraphic())
        g->tint = !interactable_ ? disabledTint : pressed_ ? pressedTint : normalTint;
}

}  // namespace eng
