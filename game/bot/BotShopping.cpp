#include "game/bot/BotShopping.h"

#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Amounts.h"
#include "game/rules/Lib_Market.h"

namespace ih {

namespace {

// The market's rows: item type and the quantities of its three columns.
struct MarketRow {
    int ccvMarketItemType;
    int ccvItemType;
    int arrQuantities[3];
};
constexpr MarketRow kRepair{MarketItemType::MAINTENANCE, 0, {500, 1000, 2000}};
constexpr MarketRow kMissile1{MarketItemType::AMMO, AmmoKind::MISSILE_01, {10, 20, 30}};
constexpr MarketRow kMissile2{MarketItemType::AMMO, AmmoKind::MISSILE_02, {2, 5, 10}};
constexpr MarketRow kShield{MarketItemType::STRENGTH, 0, {200, 500, 1000}};
constexpr int kShieldSpare = 1500;

// What a paid revive costs: kept back from every purchase.
const Price& Reserve() {
    static const Price reserve = Price().Fill_Area(150, 0, 0);
    return reserve;
}

bool CanPay(const Price& prmAmounts, const Price& prmCost) {
    Price total = prmCost;
    total.Area_So1 += Reserve().Area_So1;
    total.Area_So2 += Reserve().Area_So2;
    total.Area_So3 += Reserve().Area_So3;
    return Lib_Market::IsEnought(prmAmounts, total);
}

// The largest quantity of the row that can be paid (-1: none), at most `prmMaxColumn`.
int BestColumn(const BotView& v, const MarketRow& prmRow, int prmMaxColumn) {
    for (int c = prmMaxColumn; c >= 0; --c) {
        const Price cost = Lib_Amounts::Get_PricePurchase(
            prmRow.ccvMarketItemType, prmRow.ccvItemType, prmRow.arrQuantities[c]);
        if (CanPay(v.theAmounts, cost)) return c;
    }
    return -1;
}

BotPurchase Of(const MarketRow& prmRow, int prmColumn) {
    return {prmRow.ccvMarketItemType, prmRow.ccvItemType, prmColumn};
}

}  // namespace

BotPurchase BotShopping::Next(const BotView& v) {
    if (!v.hasCar) return {};
    const int missing = v.ccvHealthMax - v.ccvHealth;
    if (missing >= kRepair.arrQuantities[0] / 2) {
        int fit = 0;  // no more repair than is missing
        while (fit < 2 && kRepair.arrQuantities[fit + 1] <= missing) ++fit;
        if (const int c = BestColumn(v, kRepair, fit); c >= 0) return Of(kRepair, c);
    }
    if (v.hasConsole && v.theAmmo.valAmmo2 >= 0 && v.theAmmo.valAmmo2 < 5)
        if (const int c = BestColumn(v, kMissile1, 0); c >= 0) return Of(kMissile1, c);
    if (v.hasConsole && v.theAmmo.valAmmo3 >= 0 && v.theAmmo.valAmmo3 < 2)
        if (const int c = BestColumn(v, kMissile2, 0); c >= 0) return Of(kMissile2, c);
    // Spare amounts well beyond the reserve go into shield (a stronger car qualifies for more
    // energy capsule matches).
    if (v.theAmounts.Area_So1 >= kShieldSpare)
        if (const int c = BestColumn(v, kShield, 0); c >= 0) return Of(kShield, c);
    return {};
}

int BotShopping::Quantity(const BotPurchase& p) {
    for (const MarketRow* r : {&kRepair, &kMissile1, &kMissile2, &kShield})
        if (r->ccvMarketItemType == p.ccvMarketItemType && r->ccvItemType == p.ccvItemType &&
            p.ccvColumn >= 0 && p.ccvColumn < 3)
            return r->arrQuantities[p.ccvColumn];
    return 0;
}

bool BotShopping::isWorthVisit(const BotView& v) {
    return Next(v).ccvMarketItemType != 0;
}

}  // namespace ih
