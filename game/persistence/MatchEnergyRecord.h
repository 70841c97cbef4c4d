#pragma once

#include <cstdint>

namespace ih {

// What the save keeps of one energy capsule match.
struct MatchEnergyRecord {
    int ccvDisPropMatchEnergyId = 0;
    int64_t tmcMatchStart = 0;
    int64_t tmcMatchEnd = 0;

    bool operator==(const MatchEnergyRecord&) const = default;
};

}  // namespace ih
