#pragma once
// One amount of a compact price display: the price kind's icon and the number, pale when the
// player's race holds less of that kind than the number.

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace ih {

class Mbv_Ui_PriceItem : public eng::Component {
  public:
    void InitComp(int prmPriceKind, int prmValue);
    void SetValue(int prmValue);
    // Width taken in the display: 20 per character of the number as written, plus 45.
    int GetWidth() const;
    // Normal colour when the player's race can pay this amount, pale otherwise.
    void CheckByPlayerStatus();

    int ccvPriceKind = 0;
    int ccvValue = 0;
    eng::Weak<eng::Image> imgIcon;
    eng::Weak<eng::Text> txtValue;
    glm::vec4 colStNormal{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 colStDisable{1.0f, 1.0f, 1.0f, 0.4f};
};

}  // namespace ih
