#pragma once
// The compact display of a price: icon and number of each non-zero area amount, side by side,
// each pale where the player cannot pay it. Used by the market, the fight result options, the
// match starter and the minimap indicators.

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "game/rules/Price.h"

namespace ih {

class Mbv_Ui_PriceItem;

class Mbv_Ui_Price : public eng::Component {
  public:
    void InitComp(const Price& prmPrice) { SetPrice(prmPrice); }
    void SetPrice(const Price& prmPrice);
    // Sets the item of that kind, making it (hidden) the first time.
    void AddPriceItem(int prmPriceKind, int prmValue);
    // Shows the items above 0 left to right, each as wide as its number needs; hides the rest.
    void OrganizePriceItems();
    void CheckByPlayerStatus();
    // The item of a price kind (nullptr when there is none).
    Mbv_Ui_PriceItem* Get_PriceItem(int prmPriceKind) const;

    // By price kind, in the order made: Area_So01, Area_So02, Area_So03.
    std::vector<std::pair<int, eng::Weak<Mbv_Ui_PriceItem>>> dictPriceItems;
    Price thePrice;
};

}  // namespace ih
