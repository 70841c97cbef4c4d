/*
 * Runs the dialog that offers an energy match and starts it on request. InitComp builds the
 * lasting frame and close button, while ShowComp pauses the game, stores the match weakly and
 * rebuilds the inner content for it. The health check decides during that rebuild whether a start
 * button or a warning appears, and it is repeated when the button is pressed. Starting hides this
 * dialog and the notifier card before the match status changes, then reports the start to
 * analytics.
 */
#include "game/ui/Mbv_Ui_MatchStarter.h"

#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/events/MatchEnergy.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_MatchNotifier.h"
#include "game/ui/Mbv_Ui_Price.h"
#include "game/ui/Mbv_Ui_UnitValue.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiDialogFrame.h"
#include "game/ui/UiLookups.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kCover{0.0f, 0.0f, 0.0f, 0.75f};

}  // namespace

void Mbv_Ui_MatchStarter::InitComp() {
    rectT = eng::RectTransform::of(gameObject());
    // The 500 by 630 fallback matches the one used when the content is built, so frame and content
    // agree even without a rect transform.
    const glm::vec2 size = rectT ? rectT->sizeDelta() : glm::vec2(500, 630);
    const UiDialogFrame frame = UiDialogFrame::Gen(&gameObject(), size, kCover);
    pnlCoverMain = frame.pnlCoverMain;
    btnClose = frame.btnClose;
    // The listener holds the dialog weakly, so a press after its destruction finds an empty handle
    // and does nothing.
    eng::Weak<Mbv_Ui_MatchStarter> self(this);
    frame.btnClose->addListener([self] {
        if (self) self->Click_Close();
    });
}

// The pause is registered under this object's name and HideComp removes it by the same name, so
// the object must not be renamed while the dialog is open.
void Mbv_Ui_MatchStarter::ShowComp(MatchEnergy& prmMatchEnergy) {
    AppCore::thePC_GamePauser->AddPauser(gameObject().name());
    gameObject().setActive(true);
    gameObject().setAsLastSibling();
    theMatchEnergy = prmMatchEnergy.weak_from_this();
    // Must follow the assignment of theMatchEnergy, because the content is built from the match
    // locked there.
    Add_SubCont_MatchStarter();
    // The rebuild has just added a new content panel, so the close button is moved to the end of
    // its siblings again to stay in front.
    if (eng::Button* b = btnClose.get()) b->gameObject().setAsLastSibling();
}

void Mbv_Ui_MatchStarter::HideComp() {
    gameObject().setActive(false);
    AppCore::thePC_GamePauser->RemovePauser(gameObject().name());
}

// Answers false when the match has expired, when there is no user or when the user is not focused,
// so in doubt the start is refused.
bool Mbv_Ui_MatchStarter::IsHealthMaxEnough() const {
    const std::shared_ptr<MatchEnergy> match = theMatchEnergy.lock();
    const User* user = AppCore::theUser;
    if (!match || !user || !user->isFocused()) return false;
    return PrsCore_Units::isEnough_HealthMax(user->scrVehicle.get(),
                                             match->theDisPropMatchEnergy->reqHealthMax);
}

void Mbv_Ui_MatchStarter::Add_SubCont_MatchStarter() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    // The old content goes before the checks below, so a match that has expired leaves an empty
    // dialog and not the previous offer.
    if (eng::GameObject* old = pnlSubCont_MatchStarter.get()) gameObject().scene().destroy(old);
    const std::shared_ptr<MatchEnergy> match = theMatchEnergy.lock();
    eng::GameObject* cover = pnlCoverMain.get();
    if (!match || !cover) return;
    const DisPropMatchEnergy& d = *match->theDisPropMatchEnergy;
    const float w = rectT ? rectT->sizeDelta().x : 500.0f;
    const float h = rectT ? rectT->sizeDelta().y : 630.0f;
    eng::GameObject* sub = ui->Gen_Panel(cover, "pnlSubCont_MatchStarter", {0, 0}, {w, h},
                                         glm::vec4(0.0f), kCentre, kCentre, kCentre);
    pnlSubCont_MatchStarter = sub;
    const glm::vec4 blue = Lib_Tools::GetColorFromHtml("#A0D6FF");
    // Shared layout for the labels: centred at the top, so a more negative y lies lower. The
    // sentence is looked up once and not bound to the language, which is enough because the
    // content is rebuilt at each opening.
    auto text = [&](const char* name, glm::vec2 pos, glm::vec2 size, glm::vec4 color,
                    const char* code) {
        ui->Gen_Text(sub, name, pos, size, color, kTopCentre, kTopCentre, kTopCentre,
                     ui->fntTahomaBold, 18, eng::TextAlign::UpperCenter, UiLookups::Sentence(code));
    };

    ui->Gen_Image(sub, "imgIcon", {0, -10}, {140, 140}, glm::vec4(1.0f), kTopCentre, kTopCentre,
                  kTopCentre,
                  Lib_ImagePaths::Get_ImagePath_By_Unit_Icon_01(
                      UnitKindDetail::ENERGY_01, Lib_Tools::get_Default_Enemy_RaceId()));
    text("txtLabel_B1", {0, -145}, {w - 60, 140}, blue, "MATCH_ENERGY_TXT_B1");
    text("txtLabel_B2", {0, -305}, {w - 40, 40}, blue, "MATCH_ENERGY_TXT_B2");
    eng::GameObject* goPrice = ui->Gen_Panel(sub, "pnlPrice", {-70, -335}, {100, 30},
                                             glm::vec4(0.0f), kTopCentre, kTopCentre, kTopCentre);
    auto* price = goPrice->addComponent<Mbv_Ui_Price>();
    price->InitComp(d.thePrice);
    scr_Ui_Price = price;
    text("txtLabel_B3", {0, -395}, {w - 40, 120}, Lib_Tools::GetColorFromHtml("#E5B937"),
         "MATCH_ENERGY_TXT_B3");
    Add_HealthMaxValue(sub, d.reqHealthMax);

    // The warning takes the place of the start button (y -505 against -500), and the early return
    // ensures that only one of them exists.
    if (!IsHealthMaxEnough()) {
        text("txtLabel_B4", {0, -505}, {w - 40, 120}, Lib_Tools::GetColorFromHtml("#FF2244"),
             "MATCH_ENERGY_TXT_B4");
        return;
    }
    eng::Button* btn =
        ui->Gen_Button(sub, "btnStartMatch", {0, -500}, {195, 60}, glm::vec4(1.0f), kTopCentre,
                       kTopCentre, kTopCentre, UiLookups::Back("Back_01a"));
    ui->Gen_Text(&btn->gameObject(), "txtLabel", {0, 0}, {195, 60}, glm::vec4(1.0f), kCentre,
                 kCentre, kCentre, ui->fntTahomaBold, 22, eng::TextAlign::MiddleCenter,
                 UiLookups::Sentence("MATCH_ENERGY_BTN_B1"));
    eng::Weak<Mbv_Ui_MatchStarter> self(this);
    btn->addListener([self] {
        if (self) self->Click_StartMatch();
    });
}

void Mbv_Ui_MatchStarter::Add_HealthMaxValue(eng::GameObject* goParent, int prmValue) {
    eng::GameObject* go =
        AppCore::thePC_Ui->Gen_Panel(goParent, "pnlUnitValue_HealthMax", {0, -425}, {140, 30},
                                     glm::vec4(0.0f), kTopCentre, kTopCentre, kTopCentre);
    // The scale enlarges the whole card with its contents: 140 by 30 units are drawn as 175 by
    // 37.5.
    go->transform().setLocalScale(glm::vec3(1.25f, 1.25f, 1.0f));
    auto* value = go->addComponent<Mbv_Ui_UnitValue>();
    value->InitComp(UnitValueType::HEALTHMAX, prmValue);
    value->SetValue(prmValue);
    scr_Ui_UnitValue_HealthMax = value;
}

// Everything is checked again at the press, since the button only reflects the state at opening. A
// match in any status but READY_TO_START is left alone and the dialog stays open.
void Mbv_Ui_MatchStarter::Click_StartMatch() {
    eng::log::info("Click MatchShart");
    const std::shared_ptr<MatchEnergy> match = theMatchEnergy.lock();
    // The button exists only for a vehicle strong enough; the vehicle may since be gone.
    if (!match || !IsHealthMaxEnough() || match->ccvMatchStatus != MatchStatus::READY_TO_START)
        return;
    // Hiding comes first so that this dialog's pause is lifted before the match changes status.
    // The local shared pointer keeps the match alive through the rest of the method.
    HideComp();
    MbvCore_ScnArea* area = AppCore::crArea.get();
    MbvUi_ScnArea* root = area ? area->theUi.get() : nullptr;
    if (Mbv_Ui_MatchNotifier* n = root ? root->scr_Ui_MatchNotifier.get() : nullptr) n->HideComp();
    match->SetMatchStatus(MatchStatus::STARTTED);
    // A missing district does not stop the start; it is only reported as id 0.
    const District* dis = AppCore::thePC_ScnArea->theDistrict.get();
    AppCore::thePC_Analytic->SendEvent(
        "MatchStarted", {{"DistrictId", std::to_string(dis ? dis->ccvDistrictId : 0)},
                         {"DisPropMatchEnergyId", std::to_string(match->Get_Id())}});
}

}  // namespace ih
