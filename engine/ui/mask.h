#pragma once
// Clips the element's descendants to its rectangle, for drawing and for the pointer alike. The
// element's own graphic is drawn unless showMaskGraphic is off.

#include "engine/scene/component.h"

namespace eng {

class Mask final : public Component {
  public:
    bool showMaskGraphic = true;
};

}  // namespace eng
