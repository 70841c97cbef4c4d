/*
 * Converts between Euler angles in degrees, quaternions and look directions. Both Euler
 * conversions rest on the same product Ry * Rx * Rz, so a change of order or sign in one must be
 * matched in the other.
 */
#include "engine/scene/euler.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace eng {

namespace {

// -90 gives 270. The last test also catches tiny negatives: -0.00001 plus 360 rounds to 360 as a
// float, and so becomes 0.
float wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}

}  // namespace

glm::quat angleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat quatFromEuler(const glm::vec3& d) {
    const glm::quat qx = angleAxis(d.x, {1, 0, 0});
    const glm::quat qy = angleAxis(d.y, {0, 1, 0});
    const glm::quat qz = angleAxis(d.z, {0, 0, 1});
    return glm::normalize(qy * qx * qz);
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, so R(row, col) = m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    const float sinX = std::clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Gimbal lock: fold the whole turn into y.
        y = std::atan2(sinX * R(0, 1), R(0, 0));
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

glm::quat lookRotation(const glm::vec3& dir, const glm::vec3& up) {
    const float len = glm::length(dir);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = dir / len;
    glm::vec3 r = glm::cross(up, f);
    // Looking along `up` leaves no right axis, so z stands in for up: dir (0, 1, 0) gets right
    // (-1, 0, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace eng
