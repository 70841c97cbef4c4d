/*
 * Arithmetic on the six amounts of a Price, worked field by field. Spend first asks IsEnought
 * whether the payment is covered, and Spend and Earn send each result through helpers that compute
 * in long long and clamp to the range of int. Both return a reference to the caller's own first
 * Price, so calls can be chained.
 */
#include "game/rules/Lib_Market.h"

#include <limits>

#include "game/rules/GameEnums.h"

namespace ih {

namespace {

// Widening before the operation is what makes the clamp work: 2147483647 + 1 is formed as
// 2147483648 and comes back as 2147483647.
int saturate(long long v) {
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

int add(int a, int b) {
    return saturate(static_cast<long long>(a) + b);
}
int sub(int a, int b) {
    return saturate(static_cast<long long>(a) - b);
}

}  // namespace

bool Lib_Market::IsEnought(const Price& prcA, const Price& prcB) {
    return prcA.Lobby_So1 >= prcB.Lobby_So1 && prcA.Lobby_So2 >= prcB.Lobby_So2 &&
           prcA.Lobby_So3 >= prcB.Lobby_So3 && prcA.Area_So1 >= prcB.Area_So1 &&
           prcA.Area_So2 >= prcB.Area_So2 && prcA.Area_So3 >= prcB.Area_So3;
}

Price& Lib_Market::Spend(Price& prcA, const Price& prcB) {
    // All six amounts are compared before the first is changed, so a shortfall in one slot leaves
    // the others whole. The returned reference is the same either way; a caller that must know
    // whether payment happened has to ask IsEnought beforehand.
    if (!IsEnought(prcA, prcB)) return prcA;
    prcA.Lobby_So1 = sub(prcA.Lobby_So1, prcB.Lobby_So1);
    prcA.Lobby_So2 = sub(prcA.Lobby_So2, prcB.Lobby_So2);
    prcA.Lobby_So3 = sub(prcA.Lobby_So3, prcB.Lobby_So3);
    prcA.Area_So1 = sub(prcA.Area_So1, prcB.Area_So1);
    prcA.Area_So2 = sub(prcA.Area_So2, prcB.Area_So2);
    prcA.Area_So3 = sub(prcA.Area_So3, prcB.Area_So3);
    return prcA;
}

Price& Lib_Market::Earn(Price& prcA, const Price& prcB) {
    prcA.Lobby_So1 = add(prcA.Lobby_So1, prcB.Lobby_So1);
    prcA.Lobby_So2 = add(prcA.Lobby_So2, prcB.Lobby_So2);
    prcA.Lobby_So3 = add(prcA.Lobby_So3, prcB.Lobby_So3);
    prcA.Area_So1 = add(prcA.Area_So1, prcB.Area_So1);
    prcA.Area_So2 = add(prcA.Area_So2, prcB.Area_So2);
    prcA.Area_So3 = add(prcA.Area_So3, prcB.Area_So3);
    return prcA;
}

int Lib_Market::GetPriceValue(const Price& prmPrice, int prmPriceKind) {
    switch (prmPriceKind) {
        case PriceKind::Lobby_So01:
            return prmPrice.Lobby_So1;
        case PriceKind::Lobby_So02:
            return prmPrice.Lobby_So2;
        case PriceKind::Lobby_So03:
            return prmPrice.Lobby_So3;
        case PriceKind::Area_So01:
            return prmPrice.Area_So1;
        case PriceKind::Area_So02:
            return prmPrice.Area_So2;
        case PriceKind::Area_So03:
            return prmPrice.Area_So3;
        default:
            return 0;
    }
}

}  // namespace ih
