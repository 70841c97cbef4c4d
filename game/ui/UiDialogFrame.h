#pragma once
// The frame the modal dialogs share: a dimming background over the whole screen, the dark
// cover of the dialog's size and the close icon at its top right.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace ih {

struct UiDialogFrame {
    eng::GameObject* pnlCoverMain = nullptr;
    eng::Button* btnClose = nullptr;

    // Builds "pnlBackGround", "pnlCoverMain" (colour prmCoverColor) and "btnClose" under
    // goDialog, a panel of size prmSize.
    static UiDialogFrame Gen(eng::GameObject* goDialog, glm::vec2 prmSize, glm::vec4 prmCoverColor);
    // The screen's size in the canvas's reference units.
    static glm::vec2 ScreenSize();
};

}  // namespace ih
