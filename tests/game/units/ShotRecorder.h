#pragma once
// Every shot a gun fires while the recorder lives, by ammunition kind.

#include <vector>

#include "game/units/MbvGun.h"

namespace unittest {

class ShotRecorder {
  public:
    ShotRecorder() {
        ih::MbvGun::onFireAmmo = [this](const ih::MbvGun& g) { kinds.push_back(g.ccvAmmoKindId); };
    }
    ~ShotRecorder() { ih::MbvGun::onFireAmmo = {}; }
    ShotRecorder(const ShotRecorder&) = delete;
    ShotRecorder& operator=(const ShotRecorder&) = delete;

    int of(int prmAmmoKind) const {
        int n = 0;
        for (int k : kinds) n += k == prmAmmoKind;
        return n;
    }
    bool empty() const { return kinds.empty(); }
    void clear() { kinds.clear(); }

    std::vector<int> kinds;
};

}  // namespace unittest
