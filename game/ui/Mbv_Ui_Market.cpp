/*
 * Builds the market dialog from a table of offers and keeps it in step with what the player can
 * pay. InitComp makes a line panel for each row of kRows and a Mbv_Ui_MarketItem for each
 * quantity, and Gen_MarketItem files the offers in dicMarketItems. ShowComp adds the dialog as a
 * pauser and has the offers check the player's amounts again; HideComp removes the pauser. The
 * purchase itself is made by the offer, which then closes the dialog.
 */
#include "game/ui/Mbv_Ui_Market.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_MarketItem.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiDialogFrame.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopCentre{0.5f, 1.0f};

// The offers, a row each: what is sold and the three quantities.
struct MarketRow {
    int ccvMarketItemType;
    // The ammunition kind in AMMO rows; the other rows have no kinds and use 0.
    int ccvItemType;
    std::array<int, 3> arrQuantities;
};
// Rows appear in this order and their quantities fill the columns from left to right. Each
// combination of type, item and quantity must be unique, as a repeated one would replace the
// earlier offer in dicMarketItems.
constexpr MarketRow kRows[] = {
    {MarketItemType::AMMO, AmmoKind::MISSILE_01, {10, 20, 30}},
    {MarketItemType::AMMO, AmmoKind::MISSILE_02, {2, 5, 10}},
    {MarketItemType::MAINTENANCE, 0, {500, 1000, 2000}},
    {MarketItemType::STRENGTH, 0, {200, 500, 1000}},
};

}  // namespace

// The separators keep different offers apart: 1, 2, 30 gives "1_2_30" and 1, 23, 0 gives "1_23_0",
// while both would be "1230" without them.
std::string Mbv_Ui_Market::Get_MarketItemKey(int prmMarketItemType, int prmItemType,
                                             int prmQuantity) {
    return std::to_string(prmMarketItemType) + "_" + std::to_string(prmItemType) + "_" +
           std::to_string(prmQuantity);
}

void Mbv_Ui_Market::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    // The dialog takes its size from its own RectTransform, which must exist before InitComp runs.
    const glm::vec2 dialog = eng::RectTransform::of(*go)->sizeDelta();
    const UiDialogFrame frame = UiDialogFrame::Gen(go, dialog, {0, 0, 0, 0.75f});
    eng::GameObject* cover = frame.pnlCoverMain;
    eng::Button* close = frame.btnClose;
    pnlCoverMain = cover;
    eng::Weak<Mbv_Ui_Market> self(this);
    close->addListener([self] {
        if (self) self->Click_Close();
    });
    btnClose = close;
    ui->Gen_Text(go, "txtHeader", {0, -10}, {200, 35}, {1, 1, 1, 0.8f}, kTopCentre, kTopCentre,
                 kTopCentre, ui->fntTahomaBold, 28, eng::TextAlign::MiddleCenter, "Market");
    // The text is created empty because Bind fills it with the sentence at once.
    Mbv_Ui_LangText::Bind(
        ui->Gen_Text(go, "txtInfo1", {0, -30}, {530, 70}, Lib_Tools::GetColorFromHtml("#7FFF00FF"),
                     kTopCentre, kTopCentre, kTopCentre, ui->fntTahomaBold, 16,
                     eng::TextAlign::MiddleCenter, ""),
        "MARKET_DESC1");
    // Rows and columns count from 1; the two generators subtract 1 to find the position.
    int row = 1;
    for (const MarketRow& r : kRows) {
        eng::GameObject* line =
            Gen_MarketItemLine(cover, r.ccvMarketItemType, r.ccvItemType, row++);
        int col = 1;
        for (int quantity : r.arrQuantities)
            Gen_MarketItem(line, r.ccvMarketItemType, r.ccvItemType, col++, quantity);
    }
    // The close button stays in front of the body.
    close->gameObject().setAsLastSibling();
}

eng::GameObject* Mbv_Ui_Market::Gen_MarketItemLine(eng::GameObject* goParent, int prmMarketItemType,
                                                   int prmItemType, int prmPosRow) {
    // Each row lies 105 + 10 = 115 units below the one before, which puts the four rows at -120,
    // -235, -350 and -465. The line is transparent and one item wide; it serves as the origin for
    // its offers.
    const float y =
        static_cast<float>(ccvItemStartY - (prmPosRow - 1) * (ccvItemHeight + ccvItemSeperate));
    return AppCore::thePC_Ui->Gen_Panel(
        goParent,
        "pnlMarketItemLine_" + std::to_string(prmMarketItemType) + "_" +
            std::to_string(prmItemType),
        {static_cast<float>(ccvItemStartX), y},
        {static_cast<float>(ccvItemWidth), static_cast<float>(ccvItemHeight)}, glm::vec4(0.0f),
        kTopLeft, kTopLeft, kTopLeft);
}

Mbv_Ui_MarketItem* Mbv_Ui_Market::Gen_MarketItem(eng::GameObject* prmParent, int prmMarketItemType,
                                                 int prmItemType, int prmPosCol, int prmQuantity) {
    // The three columns start at 0, 213 and 426 units from the left of the line. Offers of one row
    // share an object name, because it leaves out the quantity, so find them through
    // Get_MarketItem.
    const float x = static_cast<float>((prmPosCol - 1) * (ccvItemWidth + ccvItemSeperate));
    eng::GameObject* go = AppCore::thePC_Ui->Gen_Panel(
        prmParent,
        "pnlMarketItem_" + std::to_string(prmMarketItemType) + "_" + std::to_string(prmItemType),
        {x, 0}, {static_cast<float>(ccvItemWidth), static_cast<float>(ccvItemHeight)},
        glm::vec4(0.0f), kTopLeft, kTopLeft, kTopLeft);
    auto* item = go->addComponent<Mbv_Ui_MarketItem>();
    item->scr_Ui_Market = this;
    item->InitComp(prmMarketItemType, prmItemType, prmQuantity);
    dicMarketItems[Get_MarketItemKey(prmMarketItemType, prmItemType, prmQuantity)] = item;
    return item;
}

// Returns null both for a key that was not filed and for an offer that has since been destroyed.
Mbv_Ui_MarketItem* Mbv_Ui_Market::Get_MarketItem(int prmMarketItemType, int prmItemType,
                                                 int prmQuantity) const {
    auto it = dicMarketItems.find(Get_MarketItemKey(prmMarketItemType, prmItemType, prmQuantity));
    return it == dicMarketItems.end() ? nullptr : it->second.get();
}

bool Mbv_Ui_Market::isShown() const {
    return gameObject().activeSelf();
}

void Mbv_Ui_Market::ShowComp() {
    // The pause is held under the object's name, and HideComp releases it under the same name, so
    // the object must not be renamed while the dialog is open.
    if (AppCore::thePC_GamePauser) AppCore::thePC_GamePauser->AddPauser(gameObject().name());
    gameObject().setActive(true);
    gameObject().setAsLastSibling();
    // The player's amounts may have changed while the dialog was hidden, so the offers are
    // refreshed on each opening.
    CheckByPlayerStatus();
}

void Mbv_Ui_Market::HideComp() {
    gameObject().setActive(false);
    if (AppCore::thePC_GamePauser) AppCore::thePC_GamePauser->RemovePauser(gameObject().name());
}

void Mbv_Ui_Market::CheckByPlayerStatus() {
    for (auto& [key, weak] : dicMarketItems)
        if (Mbv_Ui_MarketItem* item = weak.get()) item->CheckByPlayerStatus();
}

}  // namespace ih
