/*
 * Builds the dialog for a decided fight once in InitComp, then refills it in ShowComp each time an
 * outcome is known. ShowComp stores the outcome and the district id first, because AddButtons
 * reads both from the fields instead of taking them as arguments. The fixed parts are held through
 * weak pointers and checked before use. ShowComp pauses the game under the object's name and
 * HideComp lifts that pause under the same name, so the name has to stay the same between the two.
 * While the dialog is open, update turns a confirm key into a press of the first usable option.
 */
#include "game/ui/Mbv_Ui_FightResult.h"

#include <string>

#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_DialogFit.h"
#include "game/ui/Mbv_Ui_FightResultButton.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_MenuNavigator.h"
#include "game/ui/Mbv_Ui_ScreenDimmer.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Ammos.h"

namespace ih {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Passed as both anchors and as pivot, so an offset counts from the parent's top edge to the
// element's own top edge: {0, -15} leaves 15 free above the header.
constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec2 kDialogSize{680.0f, 550.0f};
constexpr glm::vec2 kOptionSize{150.0f, 180.0f};

}  // namespace

// Makes only what is the same for both outcomes. The icon, the options and the star depend on the
// result and are added by ShowComp, which does nothing visible unless the main panel made here
// exists.
void Mbv_Ui_FightResult::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    pnlBackGround = ui->Gen_Panel(go, "pnlBackGround", {0, 0}, Mbv_Ui_ScreenDimmer::CanvasSize(*go),
                                  glm::vec4(0.2f, 0.2f, 0.2f, 0.7f), kCentre, kCentre, kCentre);
    pnlBackGround->addComponent<Mbv_Ui_ScreenDimmer>();
    eng::GameObject* cover =
        ui->Gen_Panel(go, "pnlCoverMain", {0, 0}, kDialogSize, glm::vec4(0.0f, 0.0f, 0.0f, 0.85f),
                      kCentre, kCentre, kCentre);
    pnlCoverMain = cover;
    Mbv_Ui_LangText::Bind(
        ui->Gen_Text(cover, "txtHeader", {0, -15}, {200, 35}, glm::vec4(1.0f, 1.0f, 1.0f, 0.8f),
                     kTopCentre, kTopCentre, kTopCentre, ui->fntTahomaBold, 26.0f,
                     eng::TextAlign::MiddleCenter, ""),
        "FIGHT_RESULT_HEADER");
    // Starts with a placeholder; ShowComp writes the words and colour of the real outcome.
    txtFightResult =
        ui->Gen_Text(cover, "txtFightResult", {0, 30}, {400, 60}, glm::vec4(1.0f), kCentre, kCentre,
                     kCentre, ui->fntTahomaBold, 20.0f, eng::TextAlign::MiddleCenter, "Result");
    // A sibling of the main panel and not its child, so AddButtons can empty it without touching
    // the header, result line or icon. Options are 180 high and centred here at -115, so they run
    // from 25 to 205 below the centre, inside the dialog's lower edge at 275.
    pnlCoverButtons = ui->Gen_Panel(go, "pnlCoverButtons", {0, -115}, {kDialogSize.x, 100.0f},
                                    glm::vec4(0.0f), kCentre, kCentre, kCentre);
}

void Mbv_Ui_FightResult::ShowComp(int prmFightResult) {
    ccvFightResult = prmFightResult;
    const PrefItemInt* idItem =
        AppCore::thePC_PlayerPrefs->Get_PreItemInt(PlayerPrefKey::DistrictId);
    // Taken from the save as it stands, with nothing added, and shown on the level star after a
    // win. Without the saved item it falls back to 1.
    ccvNextId = idItem ? idItem->curValue : 1;
    eng::log::info("FightResult ShowComp ccvNextId: " + std::to_string(ccvNextId));

    eng::GameObject* cover = pnlCoverMain.get();
    if (!cover) return;
    // The picture depends on the outcome, so the one from an earlier showing is replaced.
    // Destruction waits for the end of the frame, so the old icon is hidden first or both would be
    // drawn until then.
    if (eng::GameObject* old = cover->findChild("imgFightResultIcon")) {
        old->setActive(false);
        old->setName("imgFightResultIcon_old");  // a new one takes the name at once
        old->scene().destroy(old);
    }
    const bool isWin = prmFightResult == FightResult::WIN;
    std::string icon;
    if (eng::Text* t = txtFightResult.get()) {
        if (isWin) {
            t->text = "!!! " + UiLookups::Sentence("FIGHT_RESULT_WIN") + " !!!";
            t->color = Lib_Tools::GetColorFromHtml("#00FD2B");
        } else {
            t->text = UiLookups::Sentence("FIGHT_RESULT_LOST");
            t->color = Lib_Tools::GetColorFromHtml("#E59556");
        }
    }
    if (!isWin && AppCore::thePC_Ammos) AppCore::thePC_Ammos->DestroyAllAmmos();
    AppCore::thePC_Ui->Gen_Image(
        cover, "imgFightResultIcon", {0, 120}, {250, 330}, glm::vec4(1.0f), kCentre, kCentre,
        kCentre,
        Lib_ImagePaths::Get_ImagePath_By_Fight(isWin ? "FightResult_IconWin_Colored_02"
                                                     : "FightResult_IconLost_Colored_02"));
    // The header and the result line read in front of the icon.
    if (eng::GameObject* header = cover->findChild("txtHeader")) header->setAsLastSibling();
    if (eng::Text* t = txtFightResult.get()) t->gameObject().setAsLastSibling();
    // Needs ccvFightResult and ccvNextId from above, and has to run before the fit below so that
    // the new options are among the words it scales.
    AddButtons();

    if (eng::GameObject* bg = pnlBackGround.get())
        if (auto* dimmer = bg->getComponent<Mbv_Ui_ScreenDimmer>()) dimmer->Fit();
    // The options just made take the dialog's fit before they are first drawn.
    if (auto* fit = gameObject().getComponent<Mbv_Ui_DialogFit>()) fit->Fit();
    // Keyed by the object's name; HideComp has to pass the same name for the clock to run again.
    AppCore::thePC_GamePauser->AddPauser(gameObject().name());
    gameObject().setActive(true);
    gameObject().setAsLastSibling();

    const auto& district = AppCore::thePC_ScnArea->theDistrict;
    // "Result" names the outcome; the numbered parameter stays for the reports that count it.
    const std::string result = std::to_string(prmFightResult);
    // The last parameter carries the number in its key as well as its value: an outcome numbered 2
    // would go out as "prmFightResult2" with the value "2". With no district loaded the id is sent
    // as 0.
    AppCore::thePC_Analytic->SendEvent(
        "FightResult", {{"DistrictId", std::to_string(district ? district->ccvDistrictId : 0)},
                        {"Result", prmFightResult == FightResult::WIN ? "Win" : "Lost"},
                        {"prmFightResult" + result, result}});
}

// The options stay in their box while the dialog is hidden; the next ShowComp clears them.
void Mbv_Ui_FightResult::HideComp() {
    gameObject().setActive(false);
    AppCore::thePC_GamePauser->RemovePauser(gameObject().name());
}

// Rebuilds the options from the stored outcome. The order of adding matters: FirstPressableOption
// searches in child order, so after a loss the free revive comes before the priced ones for Enter.
void Mbv_Ui_FightResult::AddButtons() {
    eng::GameObject* box = pnlCoverButtons.get();
    if (!box) return;
    // Unparenting is what makes the count fall. Destroying alone takes effect only at the frame's
    // end, so the loop would never finish without it, and the old options would still be found by
    // the fit and by the key search.
    while (box->childCount() > 0) {
        eng::GameObject* child = box->child(box->childCount() - 1);
        child->setParent(nullptr, false);  // out of the dialog now; gone at the frame's end
        child->scene().destroy(child);
    }
    if (ccvFightResult == FightResult::WIN) {
        AddResultButton("pnlFRB_NextGame", 0, nullptr, {0, 0}, FightResultButton::NEXT_GAME,
                        "FIGHT_RESULT_BTN_HDR_NEXTMAP", "FIGHT_RESULT_BTN_DESC1_NEXTMAP");
        AddLevelStar(130, 100, ccvNextId);
        return;
    }
    const MbvVehicle* v = AppCore::theUser ? AppCore::theUser->scrVehicle.get() : nullptr;
    // Without a user or a vehicle this is 0, and the first two revives then offer 0 health.
    const int healthMax = v ? v->ccvHealthMax : 0;
    // Locals passed by address below; AddResultButton copies the price into the option's own
    // optional, so no pointer outlives this call.
    const Price half = Price().Fill_Area(150, 0, 0);
    const Price full = Price().Fill_Area(0, 0, 1);
    const char* hdr = "FIGHT_RESULT_BTN_HDR_REVIVE";
    const char* desc = "FIGHT_RESULT_BTN_DESC1_REVIVE";
    // Whole-number division rounds down: a maximum of 1250 offers 125 here and 625 in the middle
    // option, and a maximum of 95 offers 9 here.
    AddResultButton("pnlFRB_Revive", healthMax / 10, nullptr, {-230, 0}, FightResultButton::REVIVE,
                    hdr, desc);
    // Options are 150 wide, so the first spans -305 to -155 and the middle one -75 to 75. The line
    // at -105 falls in that gap, and the one at 125 falls between 75 and the third option's left
    // edge at 150.
    AddVerticalLine("pnlVertLine_01", {-105, 0});
    AddResultButton("pnlFRB_Revive", healthMax / 2, &half, {0, 0}, FightResultButton::REVIVE, hdr,
                    desc);
    AddVerticalLine("pnlVertLine_01", {125, 0});
    // Passes the constant for full health and not healthMax, which lets the description use its
    // word for full health instead of a number.
    AddResultButton("pnlFRB_Revive", Mbv_Ui_FightResultButton::ccvFullHealth, &full, {225, 0},
                    FightResultButton::REVIVE, hdr, desc);
}

Mbv_Ui_FightResultButton* Mbv_Ui_FightResult::AddResultButton(
    const std::string& prmName, int prmHealth, const Price* prmPrice, glm::vec2 prmPos,
    int prmFightResultButtonId, const std::string& prmStHeader, const std::string& prmStDesc1) {
    eng::GameObject* go =
        AppCore::thePC_Ui->Gen_Panel(pnlCoverButtons.get(), prmName, prmPos, kOptionSize,
                                     glm::vec4(0.0f), kCentre, kCentre, kCentre);
    auto* option = go->addComponent<Mbv_Ui_FightResultButton>();
    // A null price becomes an empty optional, which the option takes as free.
    option->InitComp(prmFightResultButtonId, prmHealth,
                     prmPrice ? std::optional<Price>(*prmPrice) : std::nullopt, prmStHeader,
                     prmStDesc1);
    return option;
}

void Mbv_Ui_FightResult::AddVerticalLine(const std::string& prmName, glm::vec2 prmPos) {
    AppCore::thePC_Ui->Gen_Panel(pnlCoverButtons.get(), prmName, prmPos, {5, 180},
                                 glm::vec4(0.3f, 0.3f, 0.3f, 0.9f), kCentre, kCentre, kCentre);
}

void Mbv_Ui_FightResult::AddLevelStar(float prmPosX, float prmPosY, int prmLevel) {
    eng::GameObject* cover = pnlCoverMain.get();
    // The star hangs on the main panel, so emptying the button box leaves it in place; the search
    // by name keeps a second one from being stacked on it.
    if (!cover || cover->findChild("pnlLevelStar")) return;
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* star = ui->Gen_Panel(cover, "pnlLevelStar", {prmPosX, prmPosY}, kOptionSize,
                                          glm::vec4(0.0f), kCentre, kCentre, kCentre);
    ui->Gen_Image(star, "imgLevelStar", {0, 0}, {64, 64}, glm::vec4(1.0f), kCentre, kCentre,
                  kCentre, UiLookups::Bicon("LevelStar", "green", "levelstar", "01"));
    ui->Gen_Text(star, "txtLevelStar", {0, 0}, {60, 60}, glm::vec4(1.0f), kCentre, kCentre, kCentre,
                 ui->fntTahomaBold, 25.0f, eng::TextAlign::MiddleCenter, std::to_string(prmLevel));
}

Mbv_Ui_FightResultButton* Mbv_Ui_FightResult::FirstPressableOption() const {
    const eng::GameObject* box = pnlCoverButtons.get();
    if (!box) return nullptr;
    for (size_t i = 0; i < box->childCount(); ++i) {
        const eng::GameObject* child = box->child(i);
        if (child->isDestroying()) continue;
        auto* option = child->getComponent<Mbv_Ui_FightResultButton>();
        // Vertical lines share the box but have no option component, and an option the player
        // can't afford has no button, so both are passed over.
        if (option && option->btnResult) return option;
    }
    return nullptr;
}

// Lets Enter or the gamepad confirm without moving the highlight first. With no area, screen root
// or navigator there is nobody to share the keys with, and the press goes straight to the first
// option.
void Mbv_Ui_FightResult::update() {
    const eng::Input& in = eng::input();
    if (!in.getKeyDown(eng::Key::Enter) &&
        !in.getKeyDown(eng::GamepadKeys::kSouth, eng::InputSource::Gamepad))
        return;
    // The menu navigator has the keys when another dialog is in front of this one, and presses
    // an option itself once its highlight is on one.
    const MbvCore_ScnArea* area = AppCore::crArea.get();
    const MbvUi_ScnArea* root = area ? area->theUi.get() : nullptr;
    if (const Mbv_Ui_MenuNavigator* nav = root ? root->scr_Ui_MenuNavigator.get() : nullptr) {
        if (nav->FrontDialog() != &gameObject()) return;
        // Climbs from the highlighted element to the top. Meeting this dialog on the way means the
        // highlight is inside it and the navigator does the pressing, so a press here too would
        // click twice. No highlight, or one outside the dialog, lets the key through.
        for (const eng::GameObject* o = nav->Focused() ? &nav->Focused()->gameObject() : nullptr; o;
             o = o->parent())
            if (o == &gameObject()) return;
    }
    if (Mbv_Ui_FightResultButton* option = FirstPressableOption()) option->click_BtnResult();
}

}  // namespace ih
