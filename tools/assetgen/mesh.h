#pragma once
// Flat-shaded triangle meshes for the generated models. Geometry is written in an "author"
// space (for units: the unit root's space, where the box colliders live) and stored after the
// current transform, so that a part's vertices end up in the part's own frame.

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace ag {

struct Vertex {
    glm::vec3 pos;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct Primitive {
    int material = 0;
    std::vector<Vertex> verts;  // three per triangle, no sharing (flat shading)
};

struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};
    bool empty() const { return min.x > max.x; }
    void add(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    glm::vec3 size() const { return max - min; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
};

class Mesh {
  public:
    // Stored positions are transform * authored position. A transform that mirrors (negative
    // determinant) reverses the winding so that faces stay outward in the stored frame.
    void setTransform(const glm::mat4& m);
    void setMaterial(int material) { material_ = material; }
    // UVs from a box projection of the authored position, `scale` repeats per unit; 0 turns
    // projection off and the explicit UVs of each call are used.
    void setAutoUv(float scale) { autoUv_ = scale; }

    // One triangle; cross(b - a, c - a) is the outward side.
    void tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0},
             glm::vec2 uc = {1, 1});
    // The same triangle, turned so that its outward side faces away from `inside`.
    void triAway(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside, glm::vec2 ua = {0, 0},
                 glm::vec2 ub = {1, 0}, glm::vec2 uc = {1, 1});
    // A planar quad a-b-c-d facing away from `inside`: a is the bottom-left corner of the
    // picture, then bottom-right, top-right, top-left (UVs (0,1) (1,1) (1,0) (0,0)).
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 inside);
    void box(glm::vec3 min, glm::vec3 max);
    void boxC(glm::vec3 center, glm::vec3 size) { box(center - size * 0.5f, center + size * 0.5f); }
    // A frustum from a (radius ra) to b (radius rb) with `seg` sides; caps closed when radius > 0.
    void cylinder(glm::vec3 a, glm::vec3 b, float ra, float rb, int seg, float rollDeg = 0);
    // A convex polygon outline (x, z) extruded between heights y0 and y1; `top` scales the
    // outline at y1 around its centre (1 keeps it, < 1 tapers).
    void prism(const std::vector<glm::vec2>& outline, float y0, float y1, float top = 1.0f);
    // A low sphere (latitude rings x longitude segments), optionally squashed per axis.
    void sphere(glm::vec3 center, glm::vec3 radii, int rings, int seg);
    // A flat regular polygon facing +normal.
    void disc(glm::vec3 center, glm::vec3 normal, float radius, int seg, float rollDeg = 0);

    bool empty() const;
    const std::vector<Primitive>& prims() const { return prims_; }
    Bounds bounds() const;
    size_t triangleCount() const;

  private:
    Primitive& prim();
    glm::mat4 m_{1.0f};
    bool mirror_ = false;
    int material_ = 0;
    float autoUv_ = 0;
    std::vector<Primitive> prims_;
};

// Regular polygon outline of `n` corners, radius r, first corner at angle `startDeg` from +x.
std::vector<glm::vec2> ngon(int n, float r, float startDeg = 0);
// Rectangle outline centred on (cx, cz).
std::vector<glm::vec2> rectOutline(float cx, float cz, float sx, float sz);

}  // namespace ag
