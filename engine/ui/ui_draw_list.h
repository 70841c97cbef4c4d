#pragma once
// What the interface hands to the renderer each frame: textured or coloured rectangles and text
// runs, in drawing order, in canvas pixels of the window (origin top left, y down). The UI layer
// fills it; the renderer draws it after the 3D scene. Neither side knows the other's internals.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {

enum class TextAlign {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct UiDrawCommand {
    enum class Kind { Rect, Text };
    Kind kind = Kind::Rect;
    // Four corners in window pixels (a rotated or scaled rectangle stays exact):
    // lower-left, upper-left, upper-right, lower-right of the element.
    glm::vec2 corners[4];
    glm::vec4 color{1.0f};            // multiplied with the texture
    std::string texture;              // resource path of a picture; empty: plain colour
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1
    // Text runs: UTF-8 text laid out inside the rectangle.
    std::string text;
    std::string font;                 // resource path of the font
    float fontSize = 14.0f;           // in window pixels
    TextAlign align = TextAlign::UpperLeft;
    bool wrap = true;
    // Clipping rectangle in window pixels (x, y, width, height); used when clip is true.
    bool clip = false;
    glm::vec4 clipRect{0.0f};
};

struct UiDrawList {
    std::vector<UiDrawCommand> commands;
    void clear() { commands.clear(); }
};

}  // namespace eng
