/*
 * Sizes and assembles the frame of a modal dialog. ScreenSize turns the device's pixels into
 * canvas units, Gen stretches the backdrop to that size, and the caller gets back the cover and
 * the close button but not the backdrop.
 */
#include "game/ui/UiDialogFrame.h"

#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/core/AppCore.h"
#include "game/ui/Mbv_Ui_ScreenDimmer.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec4 kBackGround{0.2f, 0.2f, 0.2f, 0.7f};
constexpr glm::vec4 kClose{1.0f, 1.0f, 1.0f, 0.7f};
// The canvas keeps its reference height.
constexpr float kRefHeight = 720.0f;

}  // namespace

glm::vec2 UiDialogFrame::ScreenSize() {
    const float w = static_cast<float>(eng::device().screenWidth());
    const float h = static_cast<float>(eng::device().screenHeight());
    // Without a usable screen size the division below could be by zero, so a 16:9 canvas is
    // assumed.
    if (w <= 0.0f || h <= 0.0f) return {1280.0f, kRefHeight};
    // A 2400 by 1080 screen gives 720 * 2400 / 1080 = 1600 units of width.
    return {kRefHeight * w / h, kRefHeight};
}

UiDialogFrame UiDialogFrame::Gen(eng::GameObject* goDialog, glm::vec2 prmSize,
                                 glm::vec4 prmCoverColor) {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    UiDialogFrame f;
    // Made first, so that the cover and the close button are drawn over it.
    ui->Gen_Panel(goDialog, "pnlBackGround", {0, 0}, ScreenSize(), kBackGround, kCentre, kCentre,
                  kCentre)
        ->addComponent<Mbv_Ui_ScreenDimmer>();
    f.pnlCoverMain = ui->Gen_Panel(goDialog, "pnlCoverMain", {0, 0}, prmSize, prmCoverColor,
                                   kCentre, kCentre, kCentre);
    f.btnClose =
        ui->Gen_Button(goDialog, "btnClose", {-15, -15}, {50, 50}, kClose, kTopRight, kTopRight,
                       kTopRight, UiLookups::Bicon("Close", "white", "close", "01"));
    return f;
}

}  // namespace ih
