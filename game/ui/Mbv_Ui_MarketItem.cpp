/*
 * Builds one market offer, shows whether it can be bought, and carries out the purchase. InitComp
 * fixes the type, item, quantity and price, on which everything later depends. CheckByPlayerStatus
 * and Click_Purchase share the same tests, isAffordable and isFitting, so the look and the
 * purchase follow one rule. A purchase runs in a set order: apply the effect, take the payment,
 * save the area, close the market.
 */
#include "game/ui/Mbv_Ui_MarketItem.h"

#include <limits>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Amounts.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Market.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_Market.h"
#include "game/ui/Mbv_Ui_PlayerConsole.h"
#include "game/ui/Mbv_Ui_PlayerPrice.h"
#include "game/ui/Mbv_Ui_Price.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec4 kIconNormal{1.0f, 1.0f, 1.0f, 1.0f}, kIconPale{1.0f, 1.0f, 1.0f, 0.3f};
constexpr glm::vec4 kNameNormal{1.0f, 1.0f, 1.0f, 0.8f}, kNamePale{1.0f, 1.0f, 1.0f, 0.4f};
constexpr const char* kQuantityNormal = "#02E0CA";
constexpr const char* kQuantityPale = "#649F99";
// The market's item size.
constexpr glm::vec2 kItemSize{203.0f, 105.0f};

// The sum is made in 64 bits because an int would overflow: 2,147,483,600 + 100 gives
// 2,147,483,647. Only the upper end is capped.
int addCapped(int a, int b) {
    const long long s = static_cast<long long>(a) + b;
    return s > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                               : static_cast<int>(s);
}

// Null without a user, without a vehicle, or when its health is 0 or less, so callers need just
// one test.
MbvVehicle* liveVehicle() {
    User* user = AppCore::theUser;
    MbvVehicle* v = user ? user->scrVehicle.get() : nullptr;
    return v && v->ccvHealth > 0 ? v : nullptr;
}

MbvUi_ScnArea* areaUi() {
    MbvCore_ScnArea* area = AppCore::crArea.get();
    return area ? area->theUi.get() : nullptr;
}

}  // namespace

// Leaves the offer in its normal colours whatever the player owns; CheckByPlayerStatus has to be
// called afterwards to make it pale where needed.
void Mbv_Ui_MarketItem::InitComp(int prmMarketItemType, int prmItemType, int prmQuantity) {
    ccvMarketItemType = prmMarketItemType;
    ccvItemType = prmItemType;
    ccvQuantity = prmQuantity;
    thePrice = Lib_Amounts::Get_PricePurchase(prmMarketItemType, prmItemType, prmQuantity);

    std::string icon, nameCode;
    float iconSize = 42.0f;
    if (prmMarketItemType == MarketItemType::AMMO) {
        icon = Lib_ImagePaths::Get_ImagePath_By_Ammo_Icon_01(prmItemType);
        iconSize = 46.0f;
        // Item type 2 gives the code "AMMO_KIND_NM_2".
        nameCode = "AMMO_KIND_NM_" + std::to_string(prmItemType);
    } else if (prmMarketItemType == MarketItemType::STRENGTH) {
        icon = Lib_ImagePaths::Get_ImagePath_By_Bicon("Shield", "orange", "shield", "01");
        nameCode = "MARKET_ITEM_" + std::to_string(MarketItemType::STRENGTH);
    } else {
        // Every type other than AMMO and STRENGTH takes the maintenance icon and name.
        icon = Lib_ImagePaths::Get_ImagePath_By_Bicon("Maintenance", "green", "maintenance", "01");
        nameCode = "MARKET_ITEM_" + std::to_string(MarketItemType::MAINTENANCE);
    }

    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    ui->Gen_Panel(go, "pnlBackA", {0, 0}, kItemSize, {0.4f, 0.4f, 0.4f, 0.75f}, kCentre, kCentre,
                  kCentre);
    // The name follows a language switch while the market stays built.
    txtItemName =
        Mbv_Ui_LangText::Bind(ui->Gen_Text(go, "txtItemName", {0, 0}, {kItemSize.x, 32},
                                           kNameNormal, kTopCentre, kTopCentre, kTopCentre,
                                           ui->fntTahomaBold, 14, eng::TextAlign::MiddleCenter, ""),
                              nameCode);
    imgIcon = ui->Gen_Image(go, "imgIcon", {0, 0}, {iconSize, iconSize}, kIconNormal, kCentre,
                            kCentre, kCentre, icon);
    eng::GameObject* qty = ui->Gen_Panel(go, "pnlBackQuantity", {50, 10}, {30, 25}, glm::vec4(0.0f),
                                         kCentre, kCentre, kCentre);
    txtQuantity = ui->Gen_Text(qty, "txtQuantity", {0, 0}, {50, 35},
                               Lib_Tools::GetColorFromHtml(kQuantityNormal), kCentre, kCentre,
                               kCentre, ui->fntTahomaBold, 15, eng::TextAlign::MiddleCenter, "");
    // Bound as a number and not written as plain text, so its thousands separator follows a
    // language switch as well.
    Mbv_Ui_LangText::BindNumber(txtQuantity.get(), prmQuantity);
    eng::GameObject* pnlPrice = ui->Gen_Panel(go, "pnlPrice", {-35, -27}, {100, 30},
                                              glm::vec4(0.0f), kCentre, kCentre, kCentre);
    // The scale shrinks the whole price block, contents included: 100 by 30 units appear as 70 by
    // 21.
    pnlPrice->transform().setLocalScale({0.7f, 0.7f, 1.0f});
    auto* price = pnlPrice->addComponent<Mbv_Ui_Price>();
    price->InitComp(thePrice);
    scr_Ui_Price = price;
    // A clear button over nearly the whole offer, 193 by 95 units, which leaves a margin of 5 on
    // each side. The visible parts lie in the other children.
    eng::Button* btn = ui->Gen_Button(go, "btnPurchase", {0, 0}, kItemSize - glm::vec2(10.0f),
                                      glm::vec4(0.0f), kCentre, kCentre, kCentre, "");
    // The listener may outlive this component, so it holds it weakly.
    eng::Weak<Mbv_Ui_MarketItem> self(this);
    btn->addListener([self] {
        if (self) self->Click_Purchase();
    });
    btnPurchase = btn;
}

// A missing user, race or set of area amounts counts as not affordable.
bool Mbv_Ui_MarketItem::isAffordable() const {
    const User* user = AppCore::theUser;
    const Race* race = user ? user->myRace : nullptr;
    return race && race->theSouCur_Area && Lib_Market::IsEnought(*race->theSouCur_Area, thePrice);
}

bool Mbv_Ui_MarketItem::isFitting() const {
    // Only missiles are limited by room. A repair at full health passes here and is turned down in
    // Apply_Purchase.
    if (ccvMarketItemType != MarketItemType::AMMO) return true;
    const User* user = AppCore::theUser;
    return user && user->thePlayerAmmo.HasRoomFor(ccvItemType, ccvQuantity);
}

// Nothing here watches the player's amounts or missiles, so call it again whenever they change.
// The parts are held weakly and each is tested before use.
void Mbv_Ui_MarketItem::CheckByPlayerStatus() {
    const bool ok = isAffordable() && isFitting();
    if (eng::Image* i = imgIcon.get()) i->color = ok ? kIconNormal : kIconPale;
    if (eng::Text* t = txtItemName.get()) t->color = ok ? kNameNormal : kNamePale;
    if (eng::Text* t = txtQuantity.get())
        t->color = Lib_Tools::GetColorFromHtml(ok ? kQuantityNormal : kQuantityPale);
    // The button is switched off as an object, so a pale offer has nothing left to press.
    if (eng::Button* b = btnPurchase.get()) b->gameObject().setActive(ok);
    if (Mbv_Ui_Price* p = scr_Ui_Price.get()) p->CheckByPlayerStatus();
}

bool Mbv_Ui_MarketItem::Click_Purchase() {
    eng::log::info("Click_Purchase " + std::to_string(ccvMarketItemType) + " " +
                   std::to_string(ccvItemType));
    // Tested again at the press, because amounts, room or the vehicle's health may have changed
    // since the offer was last refreshed.
    if (!liveVehicle() || !isAffordable() || !isFitting()) return false;
    // Payment follows only a successful effect, so a repair at full health costs nothing.
    if (Apply_Purchase()) {
        User* user = AppCore::theUser;
        Race* race = user ? user->myRace : nullptr;
        if (race && race->theSouCur_Area) Lib_Market::Spend(*race->theSouCur_Area, thePrice);
        if (MbvUi_ScnArea* ui = areaUi()) ui->RefreshPlayerPrice(user ? user->RaceId : 0);
    }
    // Saved after both the effect and the payment, so the area is not stored with one and without
    // the other.
    if (AppCore::thePC_ScnArea) AppCore::thePC_ScnArea->SaveArea_For_NotFinished();
    // InitComp does not set this reference; whoever creates the offer must, or the market is not
    // closed from here.
    if (Mbv_Ui_Market* market = scr_Ui_Market.get()) market->HideComp();
    return true;
}

// Each false return comes before any change to the player, which lets Click_Purchase skip the
// payment without undoing anything.
bool Mbv_Ui_MarketItem::Apply_Purchase() {
    User* user = AppCore::theUser;
    MbvVehicle* v = liveVehicle();
    PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    if (!user || !v || !area) return false;
    switch (ccvMarketItemType) {
        case MarketItemType::AMMO: {
            MbvUi_ScnArea* ui = areaUi();
            Mbv_Ui_PlayerConsole* console = ui ? ui->scr_Ui_PlayerConsole.get() : nullptr;
            // Missiles are added through the player console, so without one there is nowhere to
            // put them and nothing is bought.
            if (!console) return false;
            console->AddToCount(ccvItemType, ccvQuantity);
            return true;
        }
        case MarketItemType::STRENGTH: {
            // The capped total is worked out once and passed to both refresh calls, so maximum and
            // current health are given the same figure.
            const int strength = addCapped(user->ccvPlayerStrength, ccvQuantity);
            area->RefreshPlayerStrenght(strength);
            user->AddSparkleToHealthMax(ccvQuantity);
            area->RefreshPlayerHealth(strength);
            user->AddSparkleToHealth(strength);
            return true;
        }
        case MarketItemType::MAINTENANCE:
            // With health 100 of 100 the repair is refused; with 60 of 100 and a quantity of 25,
            // 85 is passed on.
            if (v->ccvHealth >= v->ccvHealthMax) return false;
            area->RefreshPlayerHealth(addCapped(v->ccvHealth, ccvQuantity));
            user->AddSparkleToHealth(ccvQuantity);
            return true;
        default:
            return false;
    }
}

}  // namespace ih
