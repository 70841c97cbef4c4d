#pragma once
// A rigid body of a world object: heavy and frozen in every axis, so that it never moves.

#include "engine/scene/component.h"

namespace ih {

class WorldBody : public eng::Component {
  public:
    float mass = 1.0f;
    bool isFrozen = false;  // every position and rotation axis frozen
};

}  // namespace ih
