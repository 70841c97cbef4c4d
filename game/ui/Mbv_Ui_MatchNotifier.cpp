/*
 * Builds a small card once, then shows or hides it for one energy match at a time and passes that
 * match to the starter dialog when its button is pressed. The card holds the match weakly, so a
 * press after the match is gone does nothing. Both the showing and a press that finds its match
 * are reported to analytics, with the district and match ids.
 */
#include "game/ui/Mbv_Ui_MatchNotifier.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/events/MatchEnergy.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_MatchStarter.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// The area core must already exist here; only its district may be missing, and then the district
// id is sent as 0.
void sendNotifierEvent(const MatchEnergy& prmMatch, const char* prmEventType) {
    const District* dis = AppCore::thePC_ScnArea->theDistrict.get();
    AppCore::thePC_Analytic->SendEvent(
        "MatchNotifier", {{"DistrictId", std::to_string(dis ? dis->ccvDistrictId : 0)},
                          {"DisPropMatchEnergyId", std::to_string(prmMatch.Get_Id())},
                          {"EventType", prmEventType}});
}

}  // namespace

void Mbv_Ui_MatchNotifier::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    rectT = eng::RectTransform::of(gameObject());
    // Without a rect transform the card falls back to 150 by 190, which makes the label below 150
    // - 25 = 125 wide.
    const glm::vec2 size = rectT ? rectT->sizeDelta() : glm::vec2(150, 190);
    eng::GameObject* go = &gameObject();
    pnlCoverMain = ui->Gen_Panel(go, "pnlCoverMain", {0, 0}, size, glm::vec4(0, 0, 0, 1), kCentre,
                                 kCentre, kCentre);
    ui->Gen_Image(go, "imgIcon", {0, -5}, {65, 65}, glm::vec4(1.0f), kTopCentre, kTopCentre,
                  kTopCentre,
                  Lib_ImagePaths::Get_ImagePath_By_Unit_Icon_01(
                      UnitKindDetail::ENERGY_01, Lib_Tools::get_Default_Enemy_RaceId()));
    Mbv_Ui_LangText::Bind(
        ui->Gen_Text(go, "txtLabel", {0, -70}, {size.x - 25, 90},
                     Lib_Tools::GetColorFromHtml("#A0D6FF"), kTopCentre, kTopCentre, kTopCentre,
                     ui->fntTahomaBold, 15, eng::TextAlign::UpperCenter, ""),
        "MATCH_ENERGY_TXT_A1");
    eng::Button* btn =
        ui->Gen_Button(go, "btnOpen", {0, -135}, {110, 40}, glm::vec4(1.0f), kTopCentre, kTopCentre,
                       kTopCentre, UiLookups::Back("Back_01b"));
    Mbv_Ui_LangText::Bind(
        ui->Gen_Text(&btn->gameObject(), "txtLabel", {0, 0}, {110, 40}, glm::vec4(1.0f), kCentre,
                     kCentre, kCentre, ui->fntTahomaBold, 18, eng::TextAlign::MiddleCenter, ""),
        "MATCH_ENERGY_BTN_A1");
    eng::Weak<Mbv_Ui_MatchNotifier> self(this);
    btn->addListener([self] {
        if (self) self->Click_Open();
    });
}

void Mbv_Ui_MatchNotifier::ShowComp(MatchEnergy& prmMatchEnergy) {
    gameObject().setActive(true);
    gameObject().setAsLastSibling();
    // Only a match owned by a shared pointer gives a usable weak reference here; otherwise
    // Click_Open finds nothing to lock.
    theMatchEnergy = prmMatchEnergy.weak_from_this();
    sendNotifierEvent(prmMatchEnergy, "NotifierShowComp");
}

void Mbv_Ui_MatchNotifier::HideComp() {
    gameObject().setActive(false);
}

void Mbv_Ui_MatchNotifier::Click_Open() {
    // The lock keeps the match alive until the event below has read its id.
    std::shared_ptr<MatchEnergy> match = theMatchEnergy.lock();
    if (!match) return;
    MbvCore_ScnArea* area = AppCore::crArea.get();
    MbvUi_ScnArea* root = area ? area->theUi.get() : nullptr;
    if (Mbv_Ui_MatchStarter* starter = root ? root->scr_Ui_MatchStarter.get() : nullptr)
        starter->ShowComp(*match);
    // Sent even when no starter dialog was found. The card stays up after the press;
    // Mbv_Ui_MatchStarter hides it once the match really starts, so closing that dialog leaves the
    // card available.
    sendNotifierEvent(*match, "Click_Open");
}

}  // namespace ih
