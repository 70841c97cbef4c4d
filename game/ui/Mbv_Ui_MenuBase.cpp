/*
 * Gives the menus a common body and a common way to open, close and react to a press. A derived
 * menu builds on the cover made by InitComp, adding a title and items to it. Each item carries a
 * code; a press hides the menu and passes that code to the derived Act_MenuItem. Showing and
 * hiding are paired: the pause, and for menus that use it the shared background, are set by one
 * and undone by the other.
 */
#include "game/ui/Mbv_Ui_MenuBase.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kTopCentre{0.5f, 1.0f},
    kCentre{0.5f, 0.5f}, kLeftMiddle{0.0f, 0.5f};
constexpr glm::vec4 kCover{0.0f, 0.0f, 0.0f, 0.75f};
constexpr glm::vec4 kItem{1.0f, 1.0f, 1.0f, 0.8f};
constexpr glm::vec4 kClose{1.0f, 1.0f, 1.0f, 0.7f};
}  // namespace

MbvUi_ScnArea* Mbv_Ui_MenuBase::Root() {
    MbvCore_ScnArea* area = AppCore::crArea.get();
    return area ? area->theUi.get() : nullptr;
}

// A derived menu must call this before AddHeader or AddMenuItem, as both place their elements
// inside pnlCoverMain.
void Mbv_Ui_MenuBase::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    rectT = eng::RectTransform::of(gameObject());
    const glm::vec2 size = rectT ? rectT->sizeDelta() : glm::vec2(300.0f, 450.0f);
    pnlCoverMain = ui->Gen_Panel(&gameObject(), "pnlCoverMain", {0, 0}, size, kCover, kCentre,
                                 kCentre, kCentre);
    eng::Button* close =
        ui->Gen_Button(pnlCoverMain.get(), "btnClose", {-15, -15}, {50, 50}, kClose, kTopRight,
                       kTopRight, kTopRight, UiLookups::Bicon("Close", "white", "close", "01"));
    eng::Weak<Mbv_Ui_MenuBase> self(this);
    close->addListener([self] {
        if (self) self->Click_Close();
    });
    btnClose = close;
}

void Mbv_Ui_MenuBase::AddHeader(float prmFontSize, const std::string& prmText, bool prmIsSentence) {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::Text* t = ui->Gen_Text(pnlCoverMain.get(), "txtHeader", {-15, -15}, {200, 35}, kItem,
                                kTopCentre, kTopCentre, kTopCentre, ui->fntTahomaBold, prmFontSize,
                                eng::TextAlign::MiddleCenter, prmText);
    // For a sentence the text given above is the code itself, and binding ties the label to that
    // code.
    if (prmIsSentence) Mbv_Ui_LangText::Bind(t, prmText);
}

// Items are anchored to the top left, so y is negative downwards: -170 lies 70 units below -100.
// The label is a child of the button and starts at 55, leaving 15 units after the 40 wide icon.
eng::Button* Mbv_Ui_MenuBase::AddMenuItem(float prmPosY, const std::string& prmMenuItemCode,
                                          const std::string& prmLabel, bool prmIsSentence) {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::Button* btn =
        ui->Gen_Button(pnlCoverMain.get(), "btnMenuItem_" + prmMenuItemCode,
                       {static_cast<float>(ccvMenuStartX), prmPosY}, {40, 40}, kItem, kTopLeft,
                       kTopLeft, kTopLeft, UiLookups::Bicon("Menu", "white", "menu", "01"));
    eng::Text* label = ui->Gen_Text(&btn->gameObject(), "txtLabel", {55, 0}, {150, 30}, kItem,
                                    kLeftMiddle, kLeftMiddle, kLeftMiddle, ui->fntTahomaBold, 18,
                                    eng::TextAlign::MiddleLeft, prmLabel);
    if (prmIsSentence) Mbv_Ui_LangText::Bind(label, prmLabel);
    eng::Weak<Mbv_Ui_MenuBase> self(this);
    // The code is captured by value because the listener runs long after the caller's string may
    // be gone.
    btn->addListener([self, prmMenuItemCode] {
        if (self) self->Click_MenuItem(prmMenuItemCode);
    });
    return btn;
}

// In the reverse order, hiding this menu could take away the shared background that the newly
// opened panel had just asked for.
void Mbv_Ui_MenuBase::Click_MenuItem(const std::string& prmMenuItemCode) {
    HideComp();
    Act_MenuItem(prmMenuItemCode);
}

bool Mbv_Ui_MenuBase::IsShown() const {
    return gameObject().activeSelf();
}

void Mbv_Ui_MenuBase::ShowComp() {
    AppCore::thePC_GamePauser->AddPauser(gameObject().name());
    // The background is shown before the menu moves to the end of its siblings, so the menu ends
    // up in front of it.
    if (UsesSharedBackground())
        if (MbvUi_ScnArea* root = Root()) root->ShowBackGroundDef();
    gameObject().setActive(true);
    gameObject().setAsLastSibling();
}

void Mbv_Ui_MenuBase::HideComp() {
    AppCore::thePC_GamePauser->RemovePauser(gameObject().name());
    gameObject().setActive(false);
    // UsesSharedBackground must give the same answer here as in ShowComp, or the background would
    // be left on or hidden for another panel.
    if (UsesSharedBackground())
        if (MbvUi_ScnArea* root = Root()) root->HideBackGroundDef();
}

}  // namespace ih
