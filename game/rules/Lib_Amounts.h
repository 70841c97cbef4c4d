#pragma once
// The balance table: health and strengths per unit model, damage per ammunition kind, what
// destroying a unit earns and what each market offer costs. Every lookup falls back to a
// default for a key the table does not list.

#include "game/rules/Price.h"

namespace ih {

class Lib_Amounts {
  public:
    // A new unit's health and maximum health.
    static int Get_Health_By_UnitKindDetail(int prmUnitKindDetail);
    static int Get_StrAtt_By_UnitKindDetail(int prmUnitKindDetail);
    static int Get_StrDef_By_UnitKindDetail(int prmUnitKindDetail);
    // Damage of one hit.
    static int Get_Power_By_AmmoKind(int prmAmmoKind);
    // What the destroyer's race earns for a unit of that model.
    static Price Get_PriceEarn_By_UnitKindDetail(int prmUnitKindDetail);
    // The cost of one market offer; prmItemType is the AmmoKind for ammunition, 0 otherwise.
    static Price Get_PricePurchase(int prmMarketItemType, int prmItemType, int prmQuantity);
};

}  // namespace ih
