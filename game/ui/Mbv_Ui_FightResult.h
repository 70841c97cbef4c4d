#pragma once
// The dialog shown when the fight of a district is decided: a win offers the next game (with
// the level star of the district that follows), a loss three ways to repair the vehicle at the
// last revive point, free or for a price. While it is open the game clock stands still.
// Enter, or a gamepad's A, presses the first option that can be pressed.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/Price.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_FightResultButton;

class Mbv_Ui_FightResult : public eng::Component {
  public:
    void update() override;

    void InitComp();
    void ShowComp(int prmFightResult);
    // Hides the dialog and lets the game clock run again.
    void HideComp();
    // The first option with a button, in order (nullptr when none can be pressed).
    Mbv_Ui_FightResultButton* FirstPressableOption() const;

    eng::Weak<eng::Text> txtFightResult;
    int ccvFightResult = 0;
    eng::Weak<eng::GameObject> pnlBackGround;
    eng::Weak<eng::GameObject> pnlCoverMain;
    eng::Weak<eng::GameObject> pnlCoverButtons;
    int ccvNextId = 1;

  private:
    void AddButtons();
    void AddLevelStar(float prmPosX, float prmPosY, int prmLevel);
    Mbv_Ui_FightResultButton* AddResultButton(const std::string& prmName, int prmHealth,
                                              const Price* prmPrice, glm::vec2 prmPos,
                                              int prmFightResultButtonId,
                                              const std::string& prmStHeader,
                                              const std::string& prmStDesc1);
    void AddVerticalLine(const std::string& prmName, glm::vec2 prmPos);
};

}  // namespace ih
