#pragma once
// The patrol list encoding: per patrol, in the district's list order, the id, corner index,
// last-destroy second, direction and the three area amounts of its price, each followed by "_",
// the record by "#" (for example 3_2_118_1_40_0_0_#).

#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/PatrolRecord.h"

namespace ih {

class PrefCodec_Patrols {
  public:
    static std::string Encode(const std::vector<PatrolRecord>& prmRecords);
    // Records with fewer than seven fields, or with a field that is not a number (with a
    // warning line), are skipped. The decoded price has lobby amounts 0.
    static std::vector<PatrolRecord> Decode(std::string_view prmPref);
};

}  // namespace ih
