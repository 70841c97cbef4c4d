#pragma once
// A small software rasteriser for flat-shaded orthographic views of the generated models: unit
// icons, shadow silhouettes, minimap marks and the contact sheet.

#include <glm/glm.hpp>
#include <vector>

#include "image.h"

namespace ag {

struct ColorTri {
    glm::vec3 p[3];
    glm::vec3 color;
};

struct View {
    glm::vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    glm::vec2 center{0};  // in view coordinates
    glm::vec2 half{1};    // half extent shown, in view units
};

// A camera looking at the model from `yawDeg` around y (0 = from the front, +z) and `pitchDeg`
// above, framing every triangle with a relative margin.
View orbitView(const std::vector<ColorTri>& tris, float yawDeg, float pitchDeg, float margin,
               float aspect = 1.0f);
// Straight down, +z at the top of the picture, +x to the right, showing the rectangle of the
// given size around (cx, cz).
View topView(float cx, float cz, float sizeX, float sizeZ);

// Flat shading with one directional light; alpha is coverage (transparent background).
Image render(const std::vector<ColorTri>& tris, const View& v, int w, int h, int supersample = 3);
// A silhouette mask (white, alpha = coverage).
Image silhouette(const std::vector<ColorTri>& tris, const View& v, int w, int h);
// Puts an outline of `px` pixels in colour c behind the picture's opaque parts.
void outline(Image& img, int px, glm::vec4 c);

}  // namespace ag
