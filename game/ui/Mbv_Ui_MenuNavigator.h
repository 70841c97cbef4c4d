#pragma once
// Menus by keyboard and gamepad, on the area canvas. Escape (the gamepad's Start) closes the
// front-most open dialog, or opens and closes the main menu when none is open. While a dialog
// is open the arrow keys, the d-pad or the left stick move a highlight through its buttons (in
// reading order) and Enter (the gamepad's south button) presses the highlighted one. The
// pointer and touches press buttons directly, as everywhere.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class Button;
}

namespace ih {

class Mbv_Ui_MenuNavigator : public eng::Component {
  public:
    // Panels that count as dialogs, front-most first when several are open (by drawing order).
    std::vector<std::string> lstDialogNames{
        "pnlMenuMain", "pnlLogMenu", "pnlTestAds",      "pnlSettings",    "pnlQualityLevel",
        "pnlMarket",   "pnlPortal",  "pnlMatchStarter", "pnlFightResult", "pnlGoalCard"};

    void update() override;

    // The open dialog drawn in front of the others (nullptr when none is open).
    eng::GameObject* FrontDialog() const;
    // Its buttons a highlight can stop at, in reading order (top to bottom, left to right),
    // the close button last.
    static std::vector<eng::Button*> NavigableButtons(eng::GameObject& goDialog);
    // Closes a dialog the way its own close button does; false when it has none.
    static bool CloseDialog(eng::GameObject& goDialog);
    // Moves the highlight by this many buttons (wrapping) inside the front dialog.
    void Move(int prmStep);
    // Presses the highlighted button; false when nothing is highlighted.
    bool Press();
    eng::Button* Focused() const { return scrFocused.get(); }

  private:
    void SetFocus(eng::Button* prmButton);

    eng::Weak<eng::Button> scrFocused;
    eng::Weak<eng::GameObject> goHighlight;
    eng::Weak<eng::GameObject> goFocusedDialog;
    int ccvStickDir = 0;  // -1 up, 1 down, 0 centred: the stick moves once per push
};

}  // namespace ih
