#pragma once
// Records what gifts and purchases add to the player's ammunition, as the area's observers are
// told it: (ammunition kind, count added), in order.

#include <utility>
#include <vector>

#include "game/core/AreaEvents.h"
#include "game/core/PlayerAmmo.h"

namespace ihtest {

struct AmmoGains : ih::AreaObserver {
    void OnPlayerAmmoChanged(int prmSlot, int prmAdded) override {
        if (prmAdded != 0) lstGains.emplace_back(ih::PlayerAmmo().Get_AmmoKind(prmSlot), prmAdded);
    }
    std::vector<std::pair<int, int>> lstGains;
};

}  // namespace ihtest
