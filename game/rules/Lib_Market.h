#pragma once
// Compares, spends and adds prices. Stateless; the operations change their first argument in
// place and return it.

#include "game/rules/Price.h"

namespace ih {

class Lib_Market {
  public:
    // True when every one of the six amounts of prcA is at least the same amount of prcB.
    static bool IsEnought(const Price& prcA, const Price& prcB);
    // Takes prcB from prcA when prcA can afford it; otherwise prcA stays exactly as it was.
    static Price& Spend(Price& prcA, const Price& prcB);
    // Adds every amount of prcB to prcA. Amounts are not capped by the rules; a sum beyond the
    // range of int stops at the range's end instead of wrapping round to a negative amount.
    static Price& Earn(Price& prcA, const Price& prcB);
    // The amount in the slot that a PriceKind names; 0 for None or any other value.
    static int GetPriceValue(const Price& prmPrice, int prmPriceKind);
};

}  // namespace ih
