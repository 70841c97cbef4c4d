#pragma once
// A three-dimensional text of a world object (the energy match signs' countdown).

#include <glm/vec4.hpp>
#include <string>

#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "engine/ui/ui_draw_list.h"

namespace ih {

enum class WorldTextAlignment { Left, Center, Right };

class WorldText : public eng::Component {
  public:
    std::string text;
    std::string font;  // resource path; empty: the default font
    int fontSize = 0;
    glm::vec4 color{1.0f};
    WorldTextAlignment alignment = WorldTextAlignment::Left;
    eng::TextAlign textAnchor = eng::TextAlign::UpperLeft;
    // The drawn text; WorldLinesAndTexts::SetText brings it up to date with the fields above.
    eng::Weak<eng::TextMesh> theMesh;
};

}  // namespace ih
