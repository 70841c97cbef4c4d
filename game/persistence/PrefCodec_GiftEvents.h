#pragma once
// The gift event list encoding: per gift event, in creation order, its id, its start second and
// its opening second joined by "_" and followed by "#".

#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/GiftEventRecord.h"

namespace ih {

class PrefCodec_GiftEvents {
  public:
    static std::string Encode(const std::vector<GiftEventRecord>& prmRecords);
    // Records with fewer than three fields, or with a field that is not a number (with a
    // warning line), are skipped.
    static std::vector<GiftEventRecord> Decode(std::string_view prmPref);
};

}  // namespace ih
