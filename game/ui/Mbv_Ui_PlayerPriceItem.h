#pragma once
// One of the player's three area amounts at the top right: background, the kind's icon and
// the number.

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_PlayerPriceItem : public eng::Component {
  public:
    void InitComp(int prmPriceKind);
    void SetValue(int prmValue);

    int ccvPriceKind = 0;
    int ccvValue = 0;
    eng::Weak<eng::Text> txtValue;
};

}  // namespace ih
