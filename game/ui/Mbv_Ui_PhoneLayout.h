#pragma once
// The area interface on a phone-sized touch screen. There the engine draws every button at
// least a finger's size (eng::UiSystem::pressGrowth); this component places the buttons that
// would then crowd each other or the helm: each column of its table is stacked from its top
// corner, a small gap between the grown buttons. The market and menu buttons leave the corner
// under the helm for the left edge above it, below the car's own panel, so that the left thumb
// rests on the helm alone and the right on the fire buttons, and nothing covers the road ahead.
// Anywhere else (a desktop window, a tablet) every button stands exactly where its panel put
// it, and goes back there when a window leaves the phone's size.

#include <array>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class RectTransform;
}

namespace ih {

class Mbv_Ui_PhoneLayout : public eng::Component {
  public:
    // Buttons stacked top down, at the panel's top-left corner plus vecCorner (reference units,
    // y down), the first at the top.
    struct Column {
        std::string_view ccvPanel;  // "" for the canvas itself
        std::array<std::string_view, 4> arrButtons;
        glm::vec2 vecCorner;
    };
    static const std::array<Column, 2> arrColumns;
    // Reference units between two grown buttons of a column.
    static constexpr float ccvGap = 10.0f;

    void update() override;
    // Places the columns for the screen as it is now (phone or not).
    void Apply();

  private:
    struct Kept {
        eng::Weak<eng::RectTransform> rt;
        glm::vec2 anchorMin, anchorMax, pivot, pos;
    };
    // Where each moved button stood before, to go back to.
    std::vector<Kept> lstKept;
    float ccvMinimum = 0.0f;  // the minimum size the columns were placed for (0: not placed)
};

}  // namespace ih
