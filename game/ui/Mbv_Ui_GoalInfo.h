#pragma once
// The goal line under the amounts at the top: how many enemy commanders (the units that decide
// the fight) are left, counting down as they fall, in the player's language.

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_GoalInfo : public eng::Component {
  public:
    void InitComp();
    // Writes the line again when the count has changed since it was last written.
    void update() override;
    // The line for the current count and language.
    void Refresh();

    eng::Weak<eng::Text> txtGoal;
    int ccvShownLeft = -1;
};

}  // namespace ih
