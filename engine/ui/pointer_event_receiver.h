#pragma once
// Handlers for the pointer events of one element, registered in code. An element handles only
// the kinds that have a handler; other kinds go on to its parents.

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class PointerEventReceiver : public Component, public PointerHandler {
  public:
    using Handler = std::function<void(const PointerEventData&)>;

    void add(PointerEventKind kind, Handler h) { handlers_[index(kind)].push_back(std::move(h)); }
    void clear(PointerEventKind kind) { handlers_[index(kind)].clear(); }

    bool handles(PointerEventKind kind) const override { return !handlers_[index(kind)].empty(); }
    void onPointerEvent(PointerEventKind kind, const PointerEventData& data) override {
        const auto copy = handlers_[index(kind)];  // a handler may register or clear others
        for (const Handler& h : copy) h(data);
    }

  private:
    static size_t index(PointerEventKind k) { return static_cast<size_t>(k); }
    std::array<std::vector<Handler>, 6> handlers_;
};

}  // namespace eng
