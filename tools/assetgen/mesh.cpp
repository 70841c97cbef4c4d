/*
 * Turns simple solids into flat-shaded triangles grouped by material. Each solid splits itself
 * into triangles and sends them through triAway, which turns them outward from an interior point,
 * and then through tri, which projects UVs, applies the transform and stores the result.
 * Transform, material and UV scale are state that tri reads at the moment of the call, so they
 * must be set before the shape they are meant for.
 */
#include "mesh.h"

#include <cmath>

namespace ag {

namespace {
constexpr float kPi = 3.14159265358979f;

// Builds two axes perpendicular to n, which must have unit length. The reference switches to x
// when n is within about 26 degrees of the y axis, since a nearly parallel cross product could not
// be normalised reliably. For n = (0,1,0) this gives u = (0,0,1) and v = (1,0,0).
void basis(const glm::vec3& n, glm::vec3& u, glm::vec3& v) {
    glm::vec3 ref = std::fabs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    u = glm::normalize(glm::cross(ref, n));
    v = glm::cross(n, u);
}
}  // namespace

void Mesh::setTransform(const glm::mat4& m) {
    m_ = m;
    // Only the 3x3 part matters, as translation cannot mirror: scale (-1,1,1) has determinant -1.
    // Triangles already stored keep their old transform.
    mirror_ = glm::determinant(glm::mat3(m)) < 0;
}

// The returned reference lasts only until another primitive is added, so use it at once.
Primitive& Mesh::prim() {
    for (auto& p : prims_)
        if (p.material == material_) return p;
    prims_.push_back(Primitive{material_, {}});
    return prims_.back();
}

void Mesh::tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua, glm::vec2 ub, glm::vec2 uc) {
    if (autoUv_ > 0) {
        // The largest component of the authored normal picks one projection plane for all three
        // corners, ties going to y, then x. With scale 0.5, the floor point (4,0,6) gets UV (2,3).
        glm::vec3 n = glm::cross(b - a, c - a);
        glm::vec3 an = glm::abs(n);
        auto proj = [&](const glm::vec3& p) {
            if (an.y >= an.x && an.y >= an.z) return glm::vec2(p.x, p.z) * autoUv_;
            if (an.x >= an.z) return glm::vec2(p.z, p.y) * autoUv_;
            return glm::vec2(p.x, p.y) * autoUv_;
        };
        ua = proj(a);
        ub = proj(b);
        uc = proj(c);
    }
    glm::vec3 pa = glm::vec3(m_ * glm::vec4(a, 1));
    glm::vec3 pb = glm::vec3(m_ * glm::vec4(b, 1));
    glm::vec3 pc = glm::vec3(m_ * glm::vec4(c, 1));
    // Swapping two corners undoes the reversal caused by mirroring; their UVs must move with them.
    // The normal is computed afterwards, so it agrees with the stored winding.
    if (mirror_) {
        std::swap(pb, pc);
        std::swap(ub, uc);
    }
    glm::vec3 n = glm::cross(pb - pa, pc - pa);
    float len = glm::length(n);
    // The length is twice the area. Returning before prim() also avoids creating a primitive that
    // holds no vertices.
    if (len < 1e-12f) return;  // degenerate: nothing to draw
    n /= len;
    auto& p = prim();
    p.verts.push_back({pa, n, ua});
    p.verts.push_back({pb, n, ub});
    p.verts.push_back({pc, n, uc});
}

void Mesh::triAway(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside, glm::vec2 ua,
                   glm::vec2 ub, glm::vec2 uc) {
    glm::vec3 n = glm::cross(b - a, c - a);
    // Compares the normal with the direction from `inside` to the centroid. If `inside` lies in
    // the triangle's plane the product is about zero and gives no reliable side, so callers pass a
    // point off the plane.
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    tri(a, b, c, ua, ub, uc);
}

void Mesh::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside) {
    // Image rows run top to bottom with v (the glTF convention): a is the bottom-left corner.
    triAway(a, b, c, inside, {0, 1}, {1, 1}, {1, 0});
    triAway(a, c, d, inside, {0, 1}, {1, 0}, {0, 0});
}

void Mesh::box(glm::vec3 lo, glm::vec3 hi) {
    glm::vec3 p[8];
    // Index bits choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. So p[5] is (hi.x, lo.y,
    // hi.z).
    for (int i = 0; i < 8; ++i)
        p[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    glm::vec3 c = (lo + hi) * 0.5f;
    // Corner order per face: bottom-left, bottom-right, top-right, top-left as seen from outside
    // (left-handed: seen from +z, +x is on the left), so pictures read the right way round.
    quad(p[5], p[4], p[6], p[7], c);  // +z
    quad(p[0], p[1], p[3], p[2], c);  // -z
    quad(p[1], p[5], p[7], p[3], c);  // +x
    quad(p[4], p[0], p[2], p[6], c);  // -x
    quad(p[2], p[3], p[7], p[6], c);  // +y
    quad(p[0], p[1], p[5], p[4], c);  // -y
}

void Mesh::cylinder(glm::vec3 a, glm::vec3 b, float ra, float rb, int seg, float rollDeg) {
    glm::vec3 axis = b - a;
    float len = glm::length(axis);
    // Without a length there is no axis direction, so nothing is added.
    if (len < 1e-9f) return;
    glm::vec3 n = axis / len, u, v;
    basis(n, u, v);
    float roll = rollDeg * kPi / 180.0f;
    auto ring = [&](const glm::vec3& c, float r, int i) {
        float t = roll + 2 * kPi * float(i) / float(seg);
        return c + (u * std::cos(t) + v * std::sin(t)) * r;
    };
    glm::vec3 mid = (a + b) * 0.5f;
    for (int i = 0; i < seg; ++i) {
        glm::vec3 a0 = ring(a, ra, i), a1 = ring(a, ra, i + 1);
        glm::vec3 b0 = ring(b, rb, i), b1 = ring(b, rb, i + 1);
        float u0 = float(i) / seg, u1 = float(i + 1) / seg;
        // A zero radius makes a cone: that end's cap and the side triangle that would collapse are
        // skipped. With both radii positive, 8 sides give 32 triangles.
        if (ra > 0) triAway(a0, a1, b1, mid, {u0, 0}, {u1, 0}, {u1, 1});
        if (rb > 0) triAway(a0, b1, b0, mid, {u0, 0}, {u1, 1}, {u0, 1});
        if (ra > 0) triAway(a, a1, a0, mid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
        if (rb > 0) triAway(b, b0, b1, mid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    }
}

void Mesh::prism(const std::vector<glm::vec2>& o, float y0, float y1, float top) {
    size_t n = o.size();
    glm::vec2 c(0);
    for (auto& q : o) c += q;
    // This is the mean of the corners, so the outline must not be empty. Both caps fan out from
    // it, which is why the outline has to be convex.
    c /= float(n);
    auto lo = [&](size_t i) { return glm::vec3(o[i % n].x, y0, o[i % n].y); };
    auto hi = [&](size_t i) {
        glm::vec2 q = c + (o[i % n] - c) * top;
        return glm::vec3(q.x, y1, q.y);
    };
    glm::vec3 cb(c.x, y0, c.y), ct(c.x, y1, c.y), mid = (cb + ct) * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        triAway(lo(i), lo(i + 1), hi(i + 1), mid, {0, 0}, {1, 0}, {1, 1});
        // With top = 0 all upper corners meet at ct, and tri drops this triangle as degenerate.
        triAway(lo(i), hi(i + 1), hi(i), mid, {0, 0}, {1, 1}, {0, 1});
        if (top > 0) triAway(ct, hi(i), hi(i + 1), mid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
        triAway(cb, lo(i), lo(i + 1), mid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    }
}

void Mesh::sphere(glm::vec3 c, glm::vec3 r, int rings, int seg) {
    auto pt = [&](int i, int j) {
        float th = kPi * float(i) / float(rings);
        float ph = 2 * kPi * float(j) / float(seg);
        return c +
               glm::vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)) *
                   r;
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < seg; ++j) {
            glm::vec3 a = pt(i, j), b = pt(i, j + 1), cc = pt(i + 1, j + 1), d = pt(i + 1, j);
            // Row 0 is the +y pole, where a and b coincide; in the last row cc and d coincide.
            // Each pole row therefore keeps one triangle per segment: 4 rings by 8 segments give
            // 48.
            if (i > 0) triAway(a, b, d, c);
            if (i < rings - 1) triAway(b, cc, d, c);
        }
}

void Mesh::disc(glm::vec3 c, glm::vec3 n, float r, int seg, float rollDeg) {
    n = glm::normalize(n);
    glm::vec3 u, v;
    basis(n, u, v);
    float roll = rollDeg * kPi / 180.0f;
    for (int i = 0; i < seg; ++i) {
        float t0 = roll + 2 * kPi * float(i) / seg, t1 = roll + 2 * kPi * float(i + 1) / seg;
        glm::vec2 q0(std::cos(t0), std::sin(t0)), q1(std::cos(t1), std::sin(t1));
        // The point c - n lies behind the disc, so every triangle faces +n. The UVs cut a circle
        // of radius 0.5 from the middle of the picture.
        triAway(c, c + (u * q0.x + v * q0.y) * r, c + (u * q1.x + v * q1.y) * r, c - n,
                {0.5f, 0.5f}, glm::vec2(0.5f) + q0 * 0.5f, glm::vec2(0.5f) + q1 * 0.5f);
    }
}

bool Mesh::empty() const {
    for (auto& p : prims_)
        if (!p.verts.empty()) return false;
    return true;
}

// Measured in the stored frame, after the transform. A mesh without vertices returns the initial
// inverted box, for which Bounds::empty() is true.
Bounds Mesh::bounds() const {
    Bounds b;
    for (auto& p : prims_)
        for (auto& v : p.verts) b.add(v.pos);
    return b;
}

size_t Mesh::triangleCount() const {
    size_t n = 0;
    for (auto& p : prims_) n += p.verts.size() / 3;
    return n;
}

std::vector<glm::vec2> ngon(int n, float r, float startDeg) {
    std::vector<glm::vec2> o;
    for (int i = 0; i < n; ++i) {
        float t = (startDeg + 360.0f * float(i) / float(n)) * kPi / 180.0f;
        o.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return o;
}

std::vector<glm::vec2> rectOutline(float cx, float cz, float sx, float sz) {
    float x0 = cx - sx / 2, x1 = cx + sx / 2, z0 = cz - sz / 2, z1 = cz + sz / 2;
    // This runs round the opposite way to ngon, which does not matter to prism because triAway
    // orients each face.
    return {{x0, z0}, {x0, z1}, {x1, z1}, {x1, z0}};
}

}  // namespace ag
