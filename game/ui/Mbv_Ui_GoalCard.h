#pragma once
// The card shown the first time a district is opened: what wins it and how to fight. It pauses
// the game while it is shown and goes with a tap anywhere, Enter, Escape or the gamepad's south
// button; the save remembers the districts whose card was seen ("GoalCardsSeen").

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_GoalCard : public eng::Component {
  public:
    static constexpr const char* kPauserName = "pnlGoalCard";

    // Builds the card, hidden.
    void InitComp();
    // Shows the card when this district's has not been seen in the save (and cards are on).
    void ShowComp_IfFirstOpen();
    void ShowComp();
    // Hides the card, lets the game run and records the district in the save.
    void HideComp();
    bool IsShown() const;
    // Enter or the gamepad's south button close it (Escape is the menu navigator's).
    void update() override;

    // The districts whose card was seen, as the save lists them ("1,3").
    static bool IsSeen(const std::string& prmSeenList, int prmDistrictId);
    static std::string WithSeen(const std::string& prmSeenList, int prmDistrictId);

    eng::Weak<eng::Text> txtTitle, txtGoal, txtFight, txtStart;
    int ccvDistrictId = 0;
};

}  // namespace ih
