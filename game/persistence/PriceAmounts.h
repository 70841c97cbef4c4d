#pragma once

namespace ih {

// The six amounts of a price as the save carries them, in the order they are written.
struct PriceAmounts {
    int Lobby_So1 = 0;
    int Lobby_So2 = 0;
    int Lobby_So3 = 0;
    int Area_So1 = 0;
    int Area_So2 = 0;
    int Area_So3 = 0;

    bool operator==(const PriceAmounts&) const = default;
};

}  // namespace ih
