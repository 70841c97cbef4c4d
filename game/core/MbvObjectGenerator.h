#pragma once
// Where a new unit can stand: a downward sweep through the physics world, searching outward
// from the wished position. The search itself arrives with the physics layer.

#include "engine/scene/component.h"

namespace ih {

class MbvObjectGenerator : public eng::Component {
  public:
    void InitComp() {}
};

}  // namespace ih
