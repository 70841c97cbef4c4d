#pragma once
// A box collider of a world object, in the object's local units. Walls, road furniture,
// scenery, the ground's floor and the border walls carry one; the ammunition's contact
// handling asks the touched object's components what it hit.

#include <glm/vec3.hpp>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace ih {

class WorldCollider : public eng::Component {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool isTrigger = false;
    // The physics collider made with it.
    eng::Weak<eng::BoxCollider> theBox;
};

}  // namespace ih
