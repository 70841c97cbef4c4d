#pragma once
// Lines and three-dimensional texts drawn in the world (the district's border outline, the
// signs' and the advisor's texts).

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/ui_draw_list.h"
#include "game/world/WorldText.h"

namespace ih {

class WorldLinesAndTexts {
  public:
    WorldLinesAndTexts() = delete;

    // A line through the points with a colour gradient, drawn with the shader (the sprite
    // shader when empty).
    static void AddLine(eng::GameObject* go, const std::vector<glm::vec3>& prmPositions,
                        float prmWidth, const glm::vec4& prmStartColor,
                        const glm::vec4& prmEndColor, const std::string& prmShader);
    static WorldText* AddText(eng::GameObject* go, const std::string& prmFont, int prmFontSize,
                              const glm::vec4& prmColor, WorldTextAlignment prmAlignment,
                              eng::TextAlign prmAnchor, const std::string& prmText);
    static void SetText(WorldText* prmText, const std::string& prmValue);
};

}  // namespace ih
