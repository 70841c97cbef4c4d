#pragma once
// Euler angles in degrees, in the usual game-engine convention: y up, z forward, x right
// (left-handed), applied in the order z, then x, then y. A positive angle about y turns the
// forward axis toward the right; a positive angle about x tips it downward.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

glm::quat quatFromEuler(const glm::vec3& degrees);
// Angles of each axis in [0, 360).
glm::vec3 eulerFromQuat(const glm::quat& q);
glm::quat angleAxis(float degrees, const glm::vec3& axis);
// Rotation whose forward (+z) looks along dir, with up as close to `up` as possible.
glm::quat lookRotation(const glm::vec3& dir, const glm::vec3& up = glm::vec3(0, 1, 0));

}  // namespace eng
