/*
 * Turns a price into a row of icon and number items that are made once per kind and reused for
 * later prices. SetPrice updates all three amounts before laying them out, since each position
 * depends on the widths of the visible items before it. Colours are a separate step: setting a
 * price does not recheck what the player can pay, so CheckByPlayerStatus has to be called for
 * that.
 */
#include "game/ui/Mbv_Ui_Price.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/AppCore.h"
#include "game/rules/GameEnums.h"
#include "game/ui/Mbv_Ui_PriceItem.h"
#include "game/ui/PrsCore_Ui.h"

namespace ih {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
}  // namespace

void Mbv_Ui_Price::SetPrice(const Price& prmPrice) {
    thePrice = prmPrice;
    AddPriceItem(PriceKind::Area_So01, prmPrice.Area_So1);
    AddPriceItem(PriceKind::Area_So02, prmPrice.Area_So2);
    AddPriceItem(PriceKind::Area_So03, prmPrice.Area_So3);
    OrganizePriceItems();
}

Mbv_Ui_PriceItem* Mbv_Ui_Price::Get_PriceItem(int prmPriceKind) const {
    for (const auto& [kind, item] : dictPriceItems)
        if (kind == prmPriceKind) return item.get();
    return nullptr;
}

void Mbv_Ui_Price::AddPriceItem(int prmPriceKind, int prmValue) {
    // Reusing the item lets SetPrice be called repeatedly without adding panels.
    if (Mbv_Ui_PriceItem* item = Get_PriceItem(prmPriceKind)) {
        item->SetValue(prmValue);
        return;
    }
    eng::GameObject* go = AppCore::thePC_Ui->Gen_Panel(
        &gameObject(), "pnlPriceItem_" + std::to_string(prmPriceKind), {0.0f, 0.0f}, {80.0f, 30.0f},
        glm::vec4(0.0f), kTopLeft, kTopLeft, kTopLeft);
    go->setActive(false);
    auto* item = go->addComponent<Mbv_Ui_PriceItem>();
    item->InitComp(prmPriceKind, prmValue);
    dictPriceItems.emplace_back(prmPriceKind, item);
}

// For 50, 0 and 7, written as "50" and "7", the first item sits at 0 and takes 2 * 20 + 45 = 85,
// the second is hidden and takes nothing, and the third moves up to 85.
void Mbv_Ui_Price::OrganizePriceItems() {
    int x = 0;
    for (const auto& [kind, weak] : dictPriceItems) {
        Mbv_Ui_PriceItem* item = weak.get();
        if (!item) continue;
        eng::GameObject& go = item->gameObject();
        if (item->ccvValue > 0) {
            go.setActive(true);
            eng::RectTransform::of(go)->setAnchoredPosition({static_cast<float>(x), 0.0f});
            x += item->GetWidth();
        } else {
            go.setActive(false);
        }
    }
}

void Mbv_Ui_Price::CheckByPlayerStatus() {
    for (const auto& [kind, item] : dictPriceItems)
        if (item) item->CheckByPlayerStatus();
}

}  // namespace ih
