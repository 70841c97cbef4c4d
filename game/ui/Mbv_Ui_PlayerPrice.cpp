/*
 * Builds one item per area price kind, keeps weak handles to them in a map keyed by kind, and
 * sends later numbers through that map. InitComp has to run first: before it, lookups return null,
 * so setting a value does nothing and sparkles are skipped. Refreshing writes the race's current
 * amounts into the items, while sparkling only reads a price and leaves the displayed numbers as
 * they are.
 */
#include "game/ui/Mbv_Ui_PlayerPrice.h"

#include <string>

#include "engine/scene/game_object.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Market.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_PlayerPriceItem.h"
#include "game/ui/PrsCore_Ui.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};

// Where each amount's sparkle starts and how far it rises; the speed argument is passed on as
// given (a price sparkle moves at its own pace whatever it is).
struct SparkleRow {
    int ccvPriceKind;
    float ccvStartY;
    float ccvTravelY;
    float ccvSpeed;
};
// Start and travel cancel out in each row (-25 + 25, -45 + 45, -55 + 55), so a change to one needs
// the same change to the other.
constexpr SparkleRow kSparkles[] = {
    {PriceKind::Area_So01, -25, 25, 250},
    {PriceKind::Area_So02, -45, 45, 40},
    {PriceKind::Area_So03, -55, 55, 40},
};

}  // namespace

// The first slot is 110 wide and the second 80, because the first kind's background is 95 wide and
// the others' 75.
void Mbv_Ui_PlayerPrice::InitComp() {
    Gen_PlayerPriceItem(PriceKind::Area_So01, 0);
    Gen_PlayerPriceItem(PriceKind::Area_So02, 110);
    Gen_PlayerPriceItem(PriceKind::Area_So03, 190);
}

Mbv_Ui_PlayerPriceItem* Mbv_Ui_PlayerPrice::Gen_PlayerPriceItem(int prmPriceKind, float prmPosX) {
    eng::GameObject* go = AppCore::thePC_Ui->Gen_Panel(
        &gameObject(), "pnlPlayerPrice_" + std::to_string(prmPriceKind), {prmPosX, -1}, {90, 35},
        glm::vec4(0.0f), kTopLeft, kTopLeft, kTopLeft);
    auto* item = go->addComponent<Mbv_Ui_PlayerPriceItem>();
    item->InitComp(prmPriceKind);
    // The game object holds the item; the map entry is weak, and a second call for the same kind
    // replaces it.
    dictPlayerPriceItems[prmPriceKind] = item;
    return item;
}

Mbv_Ui_PlayerPriceItem* Mbv_Ui_PlayerPrice::Get_PlayerPriceItem(int prmPriceKind) const {
    auto it = dictPlayerPriceItems.find(prmPriceKind);
    return it == dictPlayerPriceItems.end() ? nullptr : it->second.get();
}

void Mbv_Ui_PlayerPrice::Set_PlayerPriceItem_Value(int prmPriceKind, int prmValue) {
    if (Mbv_Ui_PlayerPriceItem* item = Get_PlayerPriceItem(prmPriceKind)) item->SetValue(prmValue);
}

void Mbv_Ui_PlayerPrice::Refresf_Race_Values(const Race* prmRace) {
    // Without a race or its area amounts the items keep the numbers they last showed.
    if (!prmRace || !prmRace->theSouCur_Area) return;
    const Price& p = *prmRace->theSouCur_Area;
    for (int kind : {PriceKind::Area_So01, PriceKind::Area_So02, PriceKind::Area_So03})
        Set_PlayerPriceItem_Value(kind, Lib_Market::GetPriceValue(p, kind));
}

void Mbv_Ui_PlayerPrice::SparkleEarnedValues(const Price& prmPrice) {
    MbvCore_ScnArea* area = AppCore::crArea.get();
    MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr;
    if (!ui) return;
    for (const SparkleRow& row : kSparkles) {
        const int value = Lib_Market::GetPriceValue(prmPrice, row.ccvPriceKind);
        Mbv_Ui_PlayerPriceItem* item = Get_PlayerPriceItem(row.ccvPriceKind);
        // Amounts of 30, 0 and 5 give two labels, at the first and third items.
        if (value <= 0 || !item) continue;
        ui->Add_SparkleEarnValue(&item->gameObject(), 1.0f, SparkleEarnValueType::PRICE,
                                 row.ccvPriceKind, value, {0.0f, row.ccvStartY}, 0.0f,
                                 row.ccvTravelY, row.ccvSpeed);
    }
}

}  // namespace ih
