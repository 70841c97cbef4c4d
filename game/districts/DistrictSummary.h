#pragma once
// A readable summary of one district: its header fields and how many records of each kind
// it holds, as name and value pairs in a fixed order.

#include <string>
#include <utility>
#include <vector>

namespace ih {

class District;

struct DistrictSummary {
    using Lines = std::vector<std::pair<std::string, std::string>>;
    using Counts = std::vector<std::pair<std::string, int>>;

    static Lines HeaderFields(const District& dis);
    // Units count both races (the player's vehicle included), packs and mission lines too.
    static Counts RecordCounts(const District& dis);
};

}  // namespace ih
