#pragma once
// The player's three area amounts at the top right, with the amounts just earned floating up
// from them.

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "game/rules/Price.h"

namespace ih {

class Mbv_Ui_PlayerPriceItem;
class Race;

class Mbv_Ui_PlayerPrice : public eng::Component {
  public:
    void InitComp();
    Mbv_Ui_PlayerPriceItem* Gen_PlayerPriceItem(int prmPriceKind, float prmPosX);
    // The item of a price kind (nullptr when there is none).
    Mbv_Ui_PlayerPriceItem* Get_PlayerPriceItem(int prmPriceKind) const;
    void Set_PlayerPriceItem_Value(int prmPriceKind, int prmValue);
    // The race's current area amounts into the three items.
    void Refresf_Race_Values(const Race* prmRace);
    // A floating label for every area amount of the price above 0, at its item.
    void SparkleEarnedValues(const Price& prmPrice);

    std::map<int, eng::Weak<Mbv_Ui_PlayerPriceItem>> dictPlayerPriceItems;
};

}  // namespace ih
