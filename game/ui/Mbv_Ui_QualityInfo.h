#pragma once
// The list of the engine's graphics quality levels, one button each; a press switches to that
// level at once and keeps it in the settings. The current level's label is bright, the others
// dimmer. Showing the panel does not pause the game.

#include <array>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace ih {

class Mbv_Ui_QualityInfo : public eng::Component {
  public:
    static constexpr int kMaxLevels = 15;

    void InitComp();
    // A device that starts at level 3 or lower is raised to level 4, unless the player chose a
    // level (settings or command line).
    void CheckForMinimumLevel();
    void RefreshCurrentQualityLevel();
    void ShowComp();
    void HideComp();
    void Click_Close() { HideComp(); }
    void Click_Set_Quality_Level(const std::string& prmQualityName, int prmIndex);
    // The sentence code of a level's name in the player's language ("QUALITY_NM_" + index);
    // empty when the sentence table has none (the engine's own name is shown then).
    static std::string LevelSentenceCode(int prmIndex);
    // A level's name as the player reads it.
    static std::string LevelLabel(int prmIndex);

    std::array<eng::Weak<eng::Button>, kMaxLevels> arrBtnNames;
    std::array<eng::Weak<eng::Text>, kMaxLevels> arrTxtNames;
    std::vector<std::string> arrQualityNames;
    int ccvQualityLevel = 0;
    glm::vec4 clA{1.0f, 1.0f, 1.0f, 0.7f};
    glm::vec4 clB{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace ih
