#pragma once
// A clickable element: a press and a release on it call its listeners. While pressed its
// graphic (the one on the same object unless another is set) takes the pressed tint; a button
// that is not interactable shows the disabled tint and ignores clicks, but still keeps the
// pointer from reaching what lies behind it.

#include <functional>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class Button : public Component, public PointerHandler {
  public:
    glm::vec4 normalTint{1.0f};
    glm::vec4 pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    void addListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void removeAllListeners() { listeners_.clear(); }
    // Calls every listener, as a click does.
    void click();

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool isPressed() const { return pressed_; }
    void setTargetGraphic(Graphic* g);
    Graphic* targetGraphic() const;

    bool handles(PointerEventKind kind) const override;
    void onPointerEvent(PointerEventKind kind, const PointerEventData& data) override;

  private:
    void refreshLook();

    std::vector<std::function<void()>> listeners_;
    bool interactable_ = true;
    bool pressed_ = false;
    Weak<Graphic> target_;
};

}  // namespace eng
