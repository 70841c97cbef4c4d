#pragma once

namespace ih {

// Ammunition counts of the player console's five fire buttons (-1: unlimited).
struct PlayerAmmoStatus {
    PlayerAmmoStatus() = default;
    PlayerAmmoStatus(int prmVal1, int prmVal2, int prmVal3, int prmVal4, int prmVal5)
        : valAmmo1(prmVal1),
          valAmmo2(prmVal2),
          valAmmo3(prmVal3),
          valAmmo4(prmVal4),
          valAmmo5(prmVal5) {}

    int valAmmo1 = 0;
    int valAmmo2 = 0;
    int valAmmo3 = 0;
    int valAmmo4 = 0;
    int valAmmo5 = 0;

    bool operator==(const PlayerAmmoStatus&) const = default;
};

}  // namespace ih
