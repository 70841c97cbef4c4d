#pragma once
// Pointer events of the interface: a press, its release and the click it makes, and a drag
// (begin, move, end). A pointer is the mouse (id kMousePointerId) or one touch (its finger id).
// Events go to the front-most element under the pointer, then up its parents to the first
// object that handles that kind of event.

#include <cstdint>
#include <glm/vec2.hpp>

namespace eng {

constexpr int64_t kMousePointerId = -1;

enum class PointerEventKind { Down, Up, Click, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    int64_t pointerId = kMousePointerId;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom left
    glm::vec2 delta{0.0f};          // since the last event of this pointer
    glm::vec2 pressPosition{0.0f};  // where the press began
    bool dragging = false;
};

// Implemented by components that take pointer events (buttons, receivers).
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool handles(PointerEventKind kind) const = 0;
    virtual void onPointerEvent(PointerEventKind kind, const PointerEventData& data) = 0;
};

}  // namespace eng
