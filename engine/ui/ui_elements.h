#pragma once
// What the interface shows, as a list a script or a test can read: every active element of
// every canvas of a scene, in drawing order, with its name path, its rectangle in the canvas's
// reference units (x and y of the top-left corner from the canvas's top left, y down), its
// text and whether it can be pressed.

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace eng {

class Scene;

struct UiElementInfo {
    std::string path;  // names from the canvas down, joined by '/'
    UiRect rect;       // min = top-left corner, y down, reference units
    std::optional<std::string> text;
    bool pressable = false;  // an enabled, interactable button
};

// Lays the scene's interface out for that screen first, so the rectangles are current.
std::vector<UiElementInfo> describeUi(Scene& scene, glm::vec2 screen);

}  // namespace eng
