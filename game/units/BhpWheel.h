#pragma once

#include <vector>

#include "engine/scene/tracked.h"

namespace ih {

class MbvWheel;

// A vehicle's wheels in creation order and by corner.
struct BhpWheel {
    std::vector<eng::Weak<MbvWheel>> lstWheels;
    eng::Weak<MbvWheel> flWheel, frWheel, rlWheel, rrWheel;

    // Appends the wheel and, for the four corner sides, keeps it by corner.
    void AddWheel(MbvWheel* scrWheel, int prmWheelSideType);
};

}  // namespace ih
