#pragma once
// A rigid body of a world object: heavy and frozen in every axis, so that it never moves.

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace ih {

class WorldBody : public eng::Component {
  public:
    float mass = 1.0f;
    bool isFrozen = false;  // every position and rotation axis frozen
    // The physics body made with it.
    eng::Weak<eng::Rigidbody> theBody;
};

}  // namespace ih
