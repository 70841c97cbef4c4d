/*
 * Turns flat-coloured triangles into anti-aliased pictures by projecting them without perspective
 * onto an oversampled grid and averaging that grid down. orbitView or topView supplies the camera
 * axes and window; render and silhouette each allocate a fresh grid, fill it with a depth test and
 * shrink it by the factor they enlarged it with. Alpha carries coverage, which outline reads from
 * a finished picture to grow a border.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

namespace ag {

namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;

// Sizes count samples, not output pixels, and both vectors are stored row by row. Smaller depth is
// nearer.
struct Target {
    int w, h;
    std::vector<float> depth;
    std::vector<glm::vec4> color;
};

void raster(const std::vector<ColorTri>& tris, const View& v, Target& t, bool shade) {
    const glm::vec3 light = glm::normalize(glm::vec3(-0.45f, 0.8f, 0.55f));
    for (const ColorTri& tri : tris) {
        glm::vec3 s[3];
        for (int k = 0; k < 3; ++k) {
            const glm::vec3& p = tri.p[k];
            float vx = glm::dot(p, v.right), vy = glm::dot(p, v.up), vz = glm::dot(p, v.forward);
            // Maps the view window onto the grid with y flipped, as row 0 is the top. With center
            // 0, half 2 and 100 samples, a view coordinate of 1 lands at x = 75 but y = 25.
            s[k] = {(vx - v.center.x + v.half.x) / (2 * v.half.x) * float(t.w),
                    (v.center.y + v.half.y - vy) / (2 * v.half.y) * float(t.h), vz};
        }
        glm::vec3 n = glm::cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0]);
        float len = glm::length(n);
        // A triangle without area has no normal, and normalising it would divide by zero.
        if (len < 1e-12f) continue;
        n /= len;
        // The side of the face that the camera sees decides the light it gets.
        if (glm::dot(n, v.forward) > 0) n = -n;
        float lit = 0.5f + 0.5f * std::max(0.0f, glm::dot(n, light));
        lit += 0.08f * std::max(0.0f, -glm::dot(n, v.forward));
        glm::vec4 col =
            shade ? glm::vec4(glm::min(tri.color * lit, glm::vec3(1)), 1) : glm::vec4(1);
        float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        if (std::fabs(area) < 1e-9f) continue;
        int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
        int x1 = std::min(t.w - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
        int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
        int y1 = std::min(t.h - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float px = float(x) + 0.5f, py = float(y) + 0.5f;
                // Dividing by the signed area makes the weights positive inside for either
                // winding, so both sides of a face are drawn. For corners (0,0), (4,0), (0,4) the
                // sample at (0.5,0.5) gets 0.75, 0.125 and 0.125.
                float w0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
                float w1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                float z = w0 * s[0].z + w1 * s[1].z + w2 * s[2].z;
                size_t i = size_t(y) * size_t(t.w) + size_t(x);
                if (z >= t.depth[i]) continue;
                t.depth[i] = z;
                t.color[i] = col;
            }
    }
}

Image resolve(const Target& t, int w, int h, int ss) {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::vec4 s(0);
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    const glm::vec4& c =
                        t.color[size_t(y * ss + j) * size_t(t.w) + size_t(x * ss + i)];
                    // Weighting colour by alpha keeps empty samples from darkening edges: 3
                    // covered samples of 9 give the full colour at alpha 1/3.
                    s += glm::vec4(glm::vec3(c) * c.a, c.a);
                }
            s /= float(ss * ss);
            out.at(x, y) = s.a > 1e-6f ? glm::vec4(glm::vec3(s) / s.a, s.a) : glm::vec4(0);
        }
    return out;
}

Target target(int w, int h) {
    return Target{w, h, std::vector<float>(size_t(w) * size_t(h), 1e30f),
                  std::vector<glm::vec4>(size_t(w) * size_t(h), glm::vec4(0))};
}

}  // namespace

View orbitView(const std::vector<ColorTri>& tris, float yawDeg, float pitchDeg, float margin,
               float aspect) {
    View v;
    glm::vec3 d(std::sin(yawDeg * kDeg) * std::cos(pitchDeg * kDeg), std::sin(pitchDeg * kDeg),
                std::cos(yawDeg * kDeg) * std::cos(pitchDeg * kDeg));
    v.forward = -d;
    // This cross product vanishes when looking along y, so pitch must stay short of 90 degrees
    // either way; topView sets its axes outright.
    v.right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), v.forward));
    v.up = glm::cross(v.forward, v.right);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (auto& t : tris)
        for (auto& p : t.p) {
            glm::vec2 q(glm::dot(p, v.right), glm::dot(p, v.up));
            lo = glm::min(lo, q);
            hi = glm::max(hi, q);
        }
    // Without triangles lo stays above hi, and the default window is returned.
    if (lo.x > hi.x) return v;
    v.center = (lo + hi) * 0.5f;
    glm::vec2 half = (hi - lo) * 0.5f * (1 + margin);
    // Widens one side to match the aspect, so nothing is cropped: half (1, 2) at aspect 1.5
    // becomes (3, 2).
    float hw = std::max(half.x, half.y * aspect);
    v.half = {hw, hw / aspect};
    return v;
}

View topView(float cx, float cz, float sizeX, float sizeZ) {
    View v;
    v.forward = {0, -1, 0};
    v.up = {0, 0, 1};
    v.right = {1, 0, 0};
    v.center = {cx, cz};
    v.half = {sizeX / 2, sizeZ / 2};
    return v;
}

Image render(const std::vector<ColorTri>& tris, const View& v, int w, int h, int ss) {
    Target t = target(w * ss, h * ss);
    raster(tris, v, t, true);
    return resolve(t, w, h, ss);
}

Image silhouette(const std::vector<ColorTri>& tris, const View& v, int w, int h) {
    Target t = target(w * 2, h * 2);
    raster(tris, v, t, false);
    return resolve(t, w, h, 2);
}

void outline(Image& img, int px, glm::vec4 c) {
    // The grown alpha needs its own image; written into img, it would be read again by later
    // pixels and spread too far.
    Image back(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            float a = 0;
            for (int j = -px; j <= px; ++j)
                for (int i = -px; i <= px; ++i) {
                    int xx = x + i, yy = y + j;
                    if (xx < 0 || yy < 0 || xx >= img.width() || yy >= img.height()) continue;
                    // The extra 1 rounds the disc: px = 2 keeps offset (2,1) but drops (2,2).
                    if (i * i + j * j > px * px + 1) continue;
                    a = std::max(a, img.at(xx, yy).a);
                }
            back.at(x, y) = glm::vec4(glm::vec3(c), a * c.a);
        }
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) back.blend(x, y, img.at(x, y), 1);
    img = back;
}

}  // namespace ag
