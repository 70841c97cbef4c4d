/*
 * Answers the balance lookups without keeping any state: per-model figures come straight from the
 * model's row, while ammunition power and market offers are searched row by row and end in a
 * default.
 */
#include "game/rules/Lib_Amounts.h"

#include "game/rules/data/AmountTables.h"
#include "game/rules/data/UnitModelTable.h"

namespace ih {

namespace {

Price areaPrice(const amounts::AreaAmounts& a) {
    return Price().Fill_Area(a.so1, a.so2, a.so3);
}

}  // namespace

int Lib_Amounts::Get_Health_By_UnitKindDetail(int prmUnitKindDetail) {
    return models::unitModel(prmUnitKindDetail).health;
}

int Lib_Amounts::Get_StrAtt_By_UnitKindDetail(int prmUnitKindDetail) {
    return models::unitModel(prmUnitKindDetail).strAtt;
}

int Lib_Amounts::Get_StrDef_By_UnitKindDetail(int prmUnitKindDetail) {
    return models::unitModel(prmUnitKindDetail).strDef;
}

int Lib_Amounts::Get_Power_By_AmmoKind(int prmAmmoKind) {
    for (const auto& r : amounts::kAmmoPower)
        if (r.ammoKind == prmAmmoKind) return r.power;
    return amounts::kAmmoPowerDefault;
}

Price Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(int prmUnitKindDetail) {
    return areaPrice(models::unitModel(prmUnitKindDetail).earn);
}

Price Lib_Amounts::Get_PricePurchase(int prmMarketItemType, int prmItemType, int prmQuantity) {
    // The first matching row wins, so a kAnyItem row placed before a row for one item, with the
    // same type and quantity, would hide it. Quantity must match exactly; no cost is scaled from
    // another quantity.
    for (const auto& r : amounts::kMarketOffers) {
        if (r.marketItemType != prmMarketItemType || r.quantity != prmQuantity) continue;
        if (r.item != amounts::kAnyItem && r.item != prmItemType) continue;
        return areaPrice(r.cost);
    }
    return areaPrice(amounts::kMarketOfferDefault);
}

}  // namespace ih
