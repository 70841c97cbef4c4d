#pragma once
// Lines and three-dimensional texts drawn in the world (the district's border outline, the
// signs' and the advisor's texts).

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_draw_list.h"

namespace eng {
class LineRenderer;
class TextMesh;
}  // namespace eng

namespace ih {

class WorldLinesAndTexts {
  public:
    WorldLinesAndTexts() = delete;

    // A line through the points with a colour gradient, drawn with the shader (the sprite
    // shader when empty).
    static eng::LineRenderer* AddLine(eng::GameObject* go,
                                      const std::vector<glm::vec3>& prmPositions, float prmWidth,
                                      const glm::vec4& prmStartColor, const glm::vec4& prmEndColor,
                                      const std::string& prmShader);
    // The 3D text of go (made the first time, restyled after): the font at the resource path
    // (the default font when empty), size, colour, alignment, which point of the text sits at
    // the object's origin, and the text.
    static eng::TextMesh* AddText(eng::GameObject* go, const std::string& prmFont, int prmFontSize,
                                  const glm::vec4& prmColor, eng::HorizontalAlign prmAlignment,
                                  eng::TextAlign prmAnchor, const std::string& prmText);
    static void SetText(eng::TextMesh* prmText, const std::string& prmValue);
};

}  // namespace ih
