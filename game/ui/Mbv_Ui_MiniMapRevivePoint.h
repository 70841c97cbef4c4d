#pragma once
// A revive point's range circle on a minimap (developer runs only).

#include <memory>

#include "engine/scene/component.h"

namespace ih {

struct DisPropRevivePoint;

class Mbv_Ui_MiniMapRevivePoint : public eng::Component {
  public:
    void InitComp(std::shared_ptr<DisPropRevivePoint> prmDisPropRevivePoint) {
        theDisPropRevivePoint = std::move(prmDisPropRevivePoint);
    }

    std::shared_ptr<DisPropRevivePoint> theDisPropRevivePoint;
};

}  // namespace ih
