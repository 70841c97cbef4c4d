#pragma once
// View frustum planes taken from a view-projection matrix, and the box test used for culling.

#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

struct Frustum {
    glm::vec4 planes[6];  // inside where dot(plane.xyz, p) + plane.w >= 0

    static Frustum fromViewProjection(const glm::mat4& m) {
        Frustum f;
        const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
        const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
        const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
        const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
        f.planes[0] = r3 + r0;
        f.planes[1] = r3 - r0;
        f.planes[2] = r3 + r1;
        f.planes[3] = r3 - r1;
        f.planes[4] = r3 + r2;
        f.planes[5] = r3 - r2;
        return f;
    }

    // A box given by centre and half extents (world axes) touches the frustum.
    bool intersects(const glm::vec3& c, const glm::vec3& e) const {
        for (const glm::vec4& p : planes) {
            const float r = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
            if (p.x * c.x + p.y * c.y + p.z * c.z + p.w + r < 0.0f) return false;
        }
        return true;
    }
};

}  // namespace eng
