#pragma once

#include <cstdint>

namespace ih {

// What the save keeps of one gift event.
struct GiftEventRecord {
    int ccvDisPropGiftEventId = 0;
    int64_t tmcGiftEventStart = 0;
    int64_t tmcGiftOpen = 0;

    bool operator==(const GiftEventRecord&) const = default;
};

}  // namespace ih
