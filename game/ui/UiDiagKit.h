#pragma once
// What the diagnostic panels (scene information, car values, fire counter) are built from: a
// close button with the white close icon and lines of text in the bold font, coloured by
// "#RRGGBB".

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/ui/ui_draw_list.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace ih {

class UiDiagKit {
  public:
    // A close button at the top right of the panel.
    static eng::Button* Gen_Close(eng::GameObject& goPanel, glm::vec2 prmPos, glm::vec2 prmSize,
                                  std::function<void()> prmClick);
    // A text anchored and pivoted at the panel's top left.
    static eng::Text* Gen_Line(eng::GameObject& goPanel, const std::string& prmName,
                               glm::vec2 prmPos, glm::vec2 prmSize, const std::string& prmColour,
                               float prmFontSize, eng::TextAlign prmAlign,
                               const std::string& prmText);
    // "#RRGGBB" as an opaque colour (white for anything else).
    static glm::vec4 Colour(const std::string& prmHex);
};

}  // namespace ih
