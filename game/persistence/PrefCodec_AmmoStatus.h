#pragma once
// The ammunition-status encoding: the counts of fire buttons 1 to 5 joined by ";" (for example
// 0;25;4;4;4).

#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/PlayerAmmoStatus.h"

namespace ih {

class PrefCodec_AmmoStatus {
  public:
    static constexpr int kMissingCount = 4;  // a missing part 4 or 5

    static std::string Encode(const PlayerAmmoStatus& prmStatus);
    // Parts 1 to 3 are required: without them (or when one is not a number, with a warning
    // line) there is no status and the caller keeps its own counts. A missing part 4 or 5 reads
    // as 4; so does one that is not a number, with a warning line.
    static std::optional<PlayerAmmoStatus> Decode(std::string_view prmPref);
};

}  // namespace ih
