#pragma once

#include <cstdint>

#include "game/persistence/PriceAmounts.h"

namespace ih {

// What the save keeps of one patrol. Only the area amounts of the price are saved; a decoded
// record has lobby amounts 0.
struct PatrolRecord {
    int ccvPartolId = 0;
    int ccvCornerIndex = 0;
    int64_t tmcLastDestroy = 0;
    int ccvPartolDirection = 0;
    PriceAmounts thePrice;

    bool operator==(const PatrolRecord&) const = default;
};

}  // namespace ih
