#pragma once
// One value line of a unit card: the value's icon, its name and the number (health, or the
// maximum health presented as the shield).

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_UnitValue : public eng::Component {
  public:
    void InitComp(int prmUnitValueType, int prmValue);
    void SetValue(int prmValue);

    eng::Weak<eng::Text> txtValueName;
    eng::Weak<eng::Text> txtValue;
    int ccvUnitValueType = 0;
};

}  // namespace ih
