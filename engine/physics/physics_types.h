#pragma once
// Small value types shared by the physics components and queries.

#include <glm/vec3.hpp>

#include "engine/scene/tracked.h"

namespace eng {

class GameObject;
class Collider;
class Rigidbody;

// Per-axis freezing of a rigid body, in world axes. Combine with |.
enum RigidbodyConstraints : int {
    kConstraintsNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

enum class ForceMode {
    Force,           // newtons, spread over the next step
    Acceleration,    // metres per second squared, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// What a ray or a sweep touched first. The handles read as empty once the object is gone.
struct RaycastHit {
    Weak<GameObject> gameObject;  // the object that carries the collider
    Weak<Collider> collider;
    Weak<Rigidbody> rigidbody;  // empty for static colliders
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace eng
