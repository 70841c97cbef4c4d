#pragma once
// The game's amount record: what a race owns, what it earns and what things cost. Six plain
// integers; only the three area amounts are set by the rules in play, the lobby amounts ride
// along unchanged through every operation and through the save.

namespace ih {

// An aggregate, so a price can also be written out in full: Price{0, 0, 0, 250, 3, 1}.
class Price {
  public:
    // Sets the three area amounts and leaves the lobby amounts, so that a price can be made and
    // filled in one expression: Price().Fill_Area(25, 0, 0).
    Price& Fill_Area(int prmArea_So1, int prmArea_So2, int prmArea_So3) {
        Area_So1 = prmArea_So1;
        Area_So2 = prmArea_So2;
        Area_So3 = prmArea_So3;
        return *this;
    }

    bool operator==(const Price&) const = default;

    int Lobby_So1 = 0;
    int Lobby_So2 = 0;
    int Lobby_So3 = 0;
    int Area_So1 = 0;
    int Area_So2 = 0;
    int Area_So3 = 0;
};

}  // namespace ih
