#pragma once
// The player-strength encoding: the decimal text of the strength.

#include <optional>
#include <string>
#include <string_view>

namespace ih {

class PrefCodec_Strength {
  public:
    static std::string Encode(int prmStrength);
    // Nothing for the empty text, or for a text that is not a number (with a warning line):
    // the caller keeps its own strength.
    static std::optional<int> Decode(std::string_view prmPref);
};

}  // namespace ih
