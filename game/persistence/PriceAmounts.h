#pragma once

#include "game/rules/Price.h"

namespace ih {

// The save carries a price's six amounts in the order Lobby_So1..3, Area_So1..3.
using PriceAmounts = Price;

}  // namespace ih
