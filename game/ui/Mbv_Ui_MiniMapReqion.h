#pragma once
// A region's name on a minimap.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
}

namespace ih {

struct DisPropRegion;

class Mbv_Ui_MiniMapReqion : public eng::Component {
  public:
    // Adds the label "txtLabel" with the region's name.
    void InitComp(std::shared_ptr<DisPropRegion> prmDisPropRegion);

    std::shared_ptr<DisPropRegion> theDisPropRegion;
    eng::Weak<eng::Text> txtLabel;
};

}  // namespace ih
