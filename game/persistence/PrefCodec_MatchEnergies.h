#pragma once
// The match list encoding: per match, in creation order, the content record id, the start and
// the end second joined by "_" and followed by "#".

#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/MatchEnergyRecord.h"

namespace ih {

class PrefCodec_MatchEnergies {
  public:
    static std::string Encode(const std::vector<MatchEnergyRecord>& prmRecords);
    // Records with fewer than three fields, or with a field that is not a number (with a
    // warning line), are skipped.
    static std::vector<MatchEnergyRecord> Decode(std::string_view prmPref);
};

}  // namespace ih
