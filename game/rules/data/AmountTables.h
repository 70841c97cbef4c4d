#pragma once
// The balance values: ammunition power and market costs (each unit model's health, strengths and
// destruction reward are in its row of UnitKindDetails.def). Compiled in; Lib_Amounts looks them
// up. Area amounts are written as the three amounts Area_So1, Area_So2, Area_So3; lobby amounts
// are always 0.

#include <cstddef>

#include "game/rules/GameEnums.h"

namespace ih::amounts {

struct AreaAmounts {
    int so1;
    int so2;
    int so3;
};

struct AmmoPowerRow {
    int ammoKind;
    int power;
};

inline constexpr AmmoPowerRow kAmmoPower[] = {
    {AmmoKind::LASER_01, 5},     {AmmoKind::LASER_02, 8},     {AmmoKind::LASER_03, 15},
    {AmmoKind::LASER_04, 25},    {AmmoKind::LASER_05, 40},    {AmmoKind::MISSILE_01, 50},
    {AmmoKind::MISSILE_02, 250}, {AmmoKind::MISSILE_03, 600}, {AmmoKind::MISSILE_04, 300},
    {AmmoKind::MISSILE_05, 400},
};
inline constexpr int kAmmoPowerDefault = 1;

// kAnyItem: the offer does not depend on the item (repair and shield).
inline constexpr int kAnyItem = -1;

struct MarketOfferRow {
    int marketItemType;
    int item;
    int quantity;
    AreaAmounts cost;
};

inline constexpr MarketOfferRow kMarketOffers[] = {
    {MarketItemType::AMMO, AmmoKind::MISSILE_01, 10, {80, 0, 0}},
    {MarketItemType::AMMO, AmmoKind::MISSILE_01, 20, {150, 0, 0}},
    {MarketItemType::AMMO, AmmoKind::MISSILE_01, 30, {200, 0, 0}},
    {MarketItemType::AMMO, AmmoKind::MISSILE_02, 2, {0, 0, 1}},
    {MarketItemType::AMMO, AmmoKind::MISSILE_02, 5, {0, 0, 2}},
    {MarketItemType::AMMO, AmmoKind::MISSILE_02, 10, {0, 0, 3}},
    {MarketItemType::MAINTENANCE, kAnyItem, 500, {100, 0, 0}},
    {MarketItemType::MAINTENANCE, kAnyItem, 1000, {180, 0, 0}},
    {MarketItemType::MAINTENANCE, kAnyItem, 2000, {300, 0, 0}},
    {MarketItemType::STRENGTH, kAnyItem, 200, {0, 1, 0}},
    {MarketItemType::STRENGTH, kAnyItem, 500, {0, 2, 0}},
    {MarketItemType::STRENGTH, kAnyItem, 1000, {0, 3, 0}},
};
// Any combination the market does not offer.
inline constexpr AreaAmounts kMarketOfferDefault{1000, 0, 0};

// Every ammunition kind and offer is listed once.
template <class Row, size_t N, class Key>
constexpr bool uniqueBy(const Row (&rows)[N], Key key) {
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (key(rows[i]) == key(rows[j])) return false;
    return true;
}
static_assert(uniqueBy(kAmmoPower, [](const AmmoPowerRow& r) { return r.ammoKind; }));
static_assert(uniqueBy(kMarketOffers, [](const MarketOfferRow& r) {
    return (static_cast<long long>(r.marketItemType) << 40) ^
           (static_cast<long long>(r.item + 1) << 20) ^ r.quantity;
}));

}  // namespace ih::amounts
