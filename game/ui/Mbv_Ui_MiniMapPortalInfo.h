#pragma once
// A portal's label on a minimap: "Portal" and its id, bright while the portal is active, with
// the portal's picture under it.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
class Image;
}  // namespace eng

namespace ih {

struct DisPropPortal;

class Mbv_Ui_MiniMapPortalInfo : public eng::Component {
  public:
    // Adds the label "txtLabel".
    void InitComp(std::shared_ptr<DisPropPortal> prmDisPropPortal);
    // The picture and the label's colour for the portal's state.
    void Set_PortalInfo();

    std::shared_ptr<DisPropPortal> theDisPropPortal;
    eng::Weak<eng::Text> txtLabel;
    eng::Weak<eng::Image> imgPortalInfo;
};

}  // namespace ih
