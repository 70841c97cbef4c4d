#pragma once
// Starting ammunition counts of the player's five fire buttons; -1 is unlimited.

namespace ih {

struct PlayerAmmoStatus {
    int valAmmo1 = 0;
    int valAmmo2 = 0;
    int valAmmo3 = 0;
    int valAmmo4 = 0;
    int valAmmo5 = 0;

    PlayerAmmoStatus() = default;
    PlayerAmmoStatus(int prmAmmo1, int prmAmmo2, int prmAmmo3, int prmAmmo4, int prmAmmo5)
        : valAmmo1(prmAmmo1),
          valAmmo2(prmAmmo2),
          valAmmo3(prmAmmo3),
          valAmmo4(prmAmmo4),
          valAmmo5(prmAmmo5) {}
};

}  // namespace ih
