#pragma once
// The six amounts a district record carries as a price: three lobby amounts and three area
// amounts. Only the area amounts are used in play.

namespace ih {

struct DisPropPrice {
    int Lobby_So1 = 0;
    int Lobby_So2 = 0;
    int Lobby_So3 = 0;
    int Area_So1 = 0;
    int Area_So2 = 0;
    int Area_So3 = 0;

    DisPropPrice() = default;
    // A price with only its three area amounts set.
    DisPropPrice(int prmArea1, int prmArea2, int prmArea3)
        : Area_So1(prmArea1), Area_So2(prmArea2), Area_So3(prmArea3) {}

    void Fill_Area(int prmArea1, int prmArea2, int prmArea3) {
        Area_So1 = prmArea1;
        Area_So2 = prmArea2;
        Area_So3 = prmArea3;
    }

    bool operator==(const DisPropPrice&) const = default;
};

}  // namespace ih
