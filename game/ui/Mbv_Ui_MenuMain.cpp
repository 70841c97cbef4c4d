#include "game/ui/Mbv_Ui_MenuMain.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/GameQuit.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_LogMenu.h"
#include "game/ui/Mbv_Ui_QualityInfo.h"
#include "game/ui/Mbv_Ui_ScreenDimmer.h"
#include "game/ui/Mbv_Ui_Settings.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiDialogFrame.h"

namespace ih {

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kBackGround{0.2f, 0.2f, 0.2f, 0.7f};
constexpr glm::vec4 kInvisible{1.0f, 1.0f, 1.0f, 0.01f};
}  // namespace

void Mbv_Ui_MenuMain::InitComp() {
    // The dimmed screen behind the menu: as tall as the canvas and as wide as the screen's
    // shape makes it (the canvas keeps its height), a little over the edges, so it covers any
    // window, also one resized later.
    constexpr glm::vec2 kMargin{4.0f, 4.0f};
    AppCore::thePC_Ui
        ->Gen_Panel(&gameObject(), "pnlBackGround", {0, 0}, UiDialogFrame::ScreenSize() + kMargin,
                    kBackGround, kCentre, kCentre, kCentre)
        ->addComponent<Mbv_Ui_ScreenDimmer>()
        ->vecMargin = kMargin;
    Mbv_Ui_MenuBase::InitComp();
    AddHeader(28, "GNRLW_MENU", true);
    AddMenuItem(-100, "menucallCode_QualityInfo", "MAINMENU_QUALITYINFO", true);
    AddMenuItem(-170, "menucallCode_Market", "Market");
    AddMenuItem(-240, "menucallCode_QuitGame", "APP_QUIT", true);
    AddMenuItem(-310, "menucallCode_Settings", "MAINMENU_SETTINGS", true);
    SetMenuItemVisibility(AddMenuItem(-390, "menucallCode_LogMenu", "LogMenu"));
}

void Mbv_Ui_MenuMain::SetMenuItemVisibility(eng::Button* btnMenuItem) {
    if (!btnMenuItem) return;
    if (auto* img = btnMenuItem->gameObject().getComponent<eng::Image>()) img->color = kInvisible;
    if (eng::GameObject* label = btnMenuItem->gameObject().findChild("txtLabel"))
        if (auto* txt = label->getComponent<eng::Text>()) txt->color = kInvisible;
    // A hidden entry: the pressed tint must not give it away either.
    btnMenuItem->normalTint = glm::vec4(1.0f);
    btnMenuItem->pressedTint = glm::vec4(1.0f);
}

void Mbv_Ui_MenuMain::QuitGame() {
    ih::QuitGame("quit requested from the main menu");
}

void Mbv_Ui_MenuMain::Act_MenuItem(const std::string& prmMenuItemCode) {
    MbvUi_ScnArea* root = Root();
    if (prmMenuItemCode == "menucallCode_QuitGame") {
        QuitGame();
        return;
    }
    if (!root) return;
    if (prmMenuItemCode == "menucallCode_QualityInfo") {
        if (Mbv_Ui_QualityInfo* q = root->scr_Ui_QualityInfo.get()) q->ShowComp();
    } else if (prmMenuItemCode == "menucallCode_Market") {
        root->Click_Market();
    } else if (prmMenuItemCode == "menucallCode_Settings") {
        if (Mbv_Ui_Settings* s = root->scr_Ui_Settings.get()) s->ShowComp();
    } else if (prmMenuItemCode == "menucallCode_LogMenu") {
        if (Mbv_Ui_LogMenu* m = root->scr_Ui_LogMenu.get()) m->ShowComp();
    }
}

}  // namespace ih
