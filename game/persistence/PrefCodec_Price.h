#pragma once
// The price encoding: the six amounts joined by "_" in the order Lobby_So1, Lobby_So2,
// Lobby_So3, Area_So1, Area_So2, Area_So3 (for example 0_0_0_250_3_1).

#include <string>
#include <string_view>

#include "game/persistence/PriceAmounts.h"

namespace ih {

class PrefCodec_Price {
  public:
    static std::string Encode(const PriceAmounts& prmPrice);
    // Fewer than six parts (the empty text included) give six zeros; so does a part among the
    // first six that is not a number, with a warning line. Parts beyond the sixth are ignored.
    static PriceAmounts Decode(std::string_view prmPref, const char* prmKey = "price");
};

}  // namespace ih
