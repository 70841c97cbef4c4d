/*
 * Builds one choice of the fight result dialog and carries it out when pressed. InitComp stores
 * the kind, health and optional price, lays out icon and texts, and adds a button only if
 * IsEnought allows it. The button's listener and the dialog's Enter key both end in
 * click_BtnResult, which either leaves for the main scene or pays and revives the player. Prices
 * are checked and spent against the area amounts of the player's race.
 */
#include "game/ui/Mbv_Ui_FightResultButton.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/PrsCore_ScnMain.h"
#include "game/core/User.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Market.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_FightResult.h"
#include "game/ui/Mbv_Ui_Price.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"
#include "game/ui/UiNumbers.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};

Race* playerRace() {
    return AppCore::theUser ? AppCore::theUser->myRace : nullptr;
}

}  // namespace

// To be called once on a fresh panel. The fields are stored first because IsEnought and
// CheckByPlayerStatus read thePrice further down.
void Mbv_Ui_FightResultButton::InitComp(int prmFightResultButton, int prmHealth,
                                        std::optional<Price> prmPrice,
                                        const std::string& prmStHeader,
                                        const std::string& prmStDesc1) {
    ccvFightResultButton = prmFightResultButton;
    ccvHealth = prmHealth;
    thePrice = prmPrice;
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    const bool isNext = prmFightResultButton == FightResultButton::NEXT_GAME;
    imgIcon = ui->Gen_Image(go, "imgIcon", {0, 0}, {50, 50}, glm::vec4(1.0f), kTopLeft, kTopLeft,
                            kTopLeft,
                            isNext ? UiLookups::Bicon("NextGame", "colored1", "nextgame", "01")
                                   : UiLookups::Bicon("Replay", "white", "replay", "01"));
    txtHeader = ui->Gen_Text(go, "txtHeader", {62, 0}, {160, 60}, glm::vec4(1.0f), kTopLeft,
                             kTopLeft, kTopLeft, ui->fntTahomaBold, 20.0f,
                             eng::TextAlign::MiddleLeft, UiLookups::Sentence(prmStHeader));
    txtDesc1 =
        ui->Gen_Text(go, "txtDesc1", {0, -60}, {180, 140}, glm::vec4(1.0f), kTopLeft, kTopLeft,
                     kTopLeft, ui->fntTahomaBold, 15.0f, eng::TextAlign::UpperCenter,
                     getDesc1(prmHealth, UiLookups::Sentence(prmStDesc1)));
    // Only a revive gets a price caption; below it stands either the price panel or the word for
    // free.
    if (prmFightResultButton == FightResultButton::REVIVE) {
        txtPrice =
            ui->Gen_Text(go, "txtPrice", {0, -140}, {180, 140}, glm::vec4(1.0f), kTopLeft, kTopLeft,
                         kTopLeft, ui->fntTahomaBold, 18.0f, eng::TextAlign::UpperCenter,
                         UiLookups::Sentence("GENERALDESC_PRICE"));
        if (thePrice) {
            eng::GameObject* pnl = ui->Gen_Panel(go, "pnlPrice", {-25, -80}, {100, 30},
                                                 glm::vec4(0.0f), kCentre, kCentre, kCentre);
            pnl->transform().setLocalScale({0.8f, 0.8f, 1.0f});
            auto* price = pnl->addComponent<Mbv_Ui_Price>();
            price->InitComp(*thePrice);
            scr_Ui_Price = price;
            // Comes after the icon, the texts and the price panel exist, since it recolours them
            // through their stored references. Free options skip it and keep their full colours.
            CheckByPlayerStatus();
        } else {
            txtFree = ui->Gen_Text(go, "txtPrice", {0, -170}, {180, 140},
                                   glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), kTopLeft, kTopLeft, kTopLeft,
                                   ui->fntTahomaBold, 16.0f, eng::TextAlign::UpperCenter,
                                   UiLookups::Sentence("GENERALDESC_FREE"));
        }
    }
    // Decided once, while building: amounts that change later do not add or remove the button.
    // ShowComp makes new options each time, which brings a new decision.
    if (IsEnought()) {
        eng::Button* btn = ui->Gen_Button(go, "btnResult", {0, 0}, {180, 150}, glm::vec4(0.0f),
                                          kTopLeft, kTopLeft, kTopLeft, "");
        // The button itself is invisible; its pressed look (and the menu highlight's test of
        // what can be seen) goes by the option's icon.
        btn->setTargetGraphic(imgIcon.get());
        // A weak reference, because AddButtons destroys options when the dialog is shown again; a
        // late click on a destroyed one then does nothing.
        eng::Weak<Mbv_Ui_FightResultButton> self(this);
        btn->addListener([self] {
            if (self) self->click_BtnResult();
        });
        btnResult = btn;
    }
}

// Only the first "{0}" is replaced, and a sentence without one is returned unchanged. The value
// ccvFullHealth is a marker, so it appears as a word and not as 1000000.
std::string Mbv_Ui_FightResultButton::getDesc1(int prmHealth, const std::string& prmStDesc1) {
    const std::string value = prmHealth == ccvFullHealth
                                  ? UiLookups::Sentence("FIGHT_RESULT_DESC_FULLHEALTH")
                                  : UiNumbers::Whole(prmHealth);
    std::string out = prmStDesc1;
    if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
    return out;
}

// A priced option counts as unaffordable when there is no user, race or area amounts to pay from.
bool Mbv_Ui_FightResultButton::IsEnought() const {
    if (!thePrice) return true;
    const Race* race = playerRace();
    return race && race->theSouCur_Area && Lib_Market::IsEnought(*race->theSouCur_Area, *thePrice);
}

// Changes colours only: alpha 1.0 when affordable, 0.4 otherwise. It does not touch the button,
// and an option without a price is left alone.
void Mbv_Ui_FightResultButton::CheckByPlayerStatus() {
    if (!thePrice) return;
    const glm::vec4 col(1.0f, 1.0f, 1.0f, IsEnought() ? 1.0f : 0.4f);
    if (eng::Image* i = imgIcon.get()) i->color = col;
    for (eng::Text* t : {txtHeader.get(), txtDesc1.get(), txtPrice.get()})
        if (t) t->color = col;
    if (Mbv_Ui_Price* price = scr_Ui_Price.get()) price->CheckByPlayerStatus();
}

// The area, interface and dialog may each be absent; the steps that need them are then skipped,
// while the scene change or revival still happens.
void Mbv_Ui_FightResultButton::click_BtnResult() {
    MbvCore_ScnArea* area = AppCore::crArea.get();
    MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr;
    Mbv_Ui_FightResult* dialog = ui ? ui->scr_Ui_FightResult.get() : nullptr;
    if (ccvFightResultButton == FightResultButton::NEXT_GAME) {
        // Unpaused before leaving, so the main scene does not run with the clock stopped.
        if (dialog) dialog->HideComp();
        AppCore::thePC_ScnMain->OpenMain();
        return;
    }
    // Affordability is tested again at the moment of the press, because the amounts may have
    // changed since the button was made.
    if (ccvFightResultButton != FightResultButton::REVIVE || !IsEnought()) return;
    User* user = AppCore::theUser;
    if (thePrice) {
        // Paid before the price panel is refreshed, so that the panel shows what remains.
        if (Race* race = playerRace(); race && race->theSouCur_Area)
            Lib_Market::Spend(*race->theSouCur_Area, *thePrice);
        if (ui && user) ui->RefreshPlayerPrice(user->RaceId);
    }
    // Never more than the strength, and never a wreck again at once.
    const int health = std::max(1, user ? std::min(ccvHealth, user->ccvPlayerStrength) : ccvHealth);
    // The dialog goes first: the revival may show panels that must not sit behind it.
    if (dialog) dialog->HideComp();
    // For full health with a ccvPlayerStrength of 400, min(1000000, 400) passes 400; a stored
    // health of 0 is raised to 1. Without a user there is no upper limit and ccvHealth goes
    // through as it is.
    AppCore::thePC_ScnArea->RevivePlayer(health);
}

}  // namespace ih
