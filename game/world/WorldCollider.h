#pragma once
// A box collider of a world object, in the object's local units. Walls, road furniture,
// scenery, the ground's floor and the border walls carry one; the ammunition's contact
// handling asks the touched object's components what it hit.

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace ih {

class WorldCollider : public eng::Component {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool isTrigger = false;
};

}  // namespace ih
