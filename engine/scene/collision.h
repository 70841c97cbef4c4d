#pragma once
// What a component learns about a contact: the other object and where they touched.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/tracked.h"

namespace eng {

class GameObject;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

struct Collision {
    Weak<GameObject> other;
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace eng
