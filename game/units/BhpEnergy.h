#pragma once
// The buried energy capsule of an energy building: the group holding its bar and top, and the
// match it belongs to. Raising it and the match rules belong to the buildings.

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace ih {

class MbvBuilding;
class MatchEnergy;

struct BhpEnergy {
    eng::Weak<eng::GameObject> goTopAll;
    eng::Weak<eng::GameObject> goBar;
    eng::Weak<eng::GameObject> goTop;
    int ccvMatchStatus = 0;  // MatchStatus
    std::shared_ptr<MatchEnergy> theMatchEnergy;

    // Buries the capsule of an energy building; the buildings give it its heights.
    void InitComp(MbvBuilding* prmBuilding) { (void)prmBuilding; }
};

}  // namespace ih
