#pragma once
// An event's marker on a minimap (a patrol, an energy capsule match, a hive): an arc pointing
// at the place, a line to a description box with its reward. Found again by its object name.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "engine/ui/graphic.h"
#include "game/rules/Price.h"

namespace ih {

class Mbv_Ui_MiniMapIndicator : public eng::Component {
  public:
    void InitComp(const std::string& prmName, const Price& prmPrice, eng::Image* prmImgIndArc) {
        ccvName = prmName;
        thePrice = prmPrice;
        imgIndArc = prmImgIndArc;
    }

    std::string ccvName;
    Price thePrice;
    eng::Weak<eng::Image> imgIndArc;
    eng::Weak<eng::Image> imgIndLine;  // always none
};

}  // namespace ih
