/*
 * Files each wheel into the list in call order and, for a corner side, into that corner's slot
 * too. A second wheel for the same corner replaces the first there, while the list keeps both.
 */
#include "game/units/BhpWheel.h"

#include "game/rules/GameEnums.h"
#include "game/units/MbvWheel.h"

namespace ih {

void BhpWheel::AddWheel(MbvWheel* scrWheel, int prmWheelSideType) {
    lstWheels.emplace_back(scrWheel);
    switch (prmWheelSideType) {
        case WheelSideType::FRONT_LEFT:
            flWheel = scrWheel;
            break;
        case WheelSideType::FRONT_RIGHT:
            frWheel = scrWheel;
            break;
        case WheelSideType::REAR_LEFT:
            rlWheel = scrWheel;
            break;
        case WheelSideType::REAR_RIGHT:
            rrWheel = scrWheel;
            break;
        default:
            break;
    }
}

}  // namespace ih
