#pragma once
// The district's name and level at the top right; built once per area scene.

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_DistrictInfo : public eng::Component {
  public:
    void InitComp();

    eng::Weak<eng::Text> txtDistrictName;
    eng::Weak<eng::Text> txtLevel;
};

}  // namespace ih
