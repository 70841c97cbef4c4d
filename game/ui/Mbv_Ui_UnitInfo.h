#pragma once
// The profile card of a unit (icon, name, health bar, health and shield). The interface root
// creates two; the card's contents arrive with the status panels.

#include "engine/scene/component.h"

namespace ih {

class Mbv_Ui_UnitInfo : public eng::Component {
  public:
    void InitComp(float prmWidth, float prmHeight) {
        ccvWidth = prmWidth;
        ccvHeight = prmHeight;
    }
    float ccvWidth = 0.0f;
    float ccvHeight = 0.0f;
};

}  // namespace ih
