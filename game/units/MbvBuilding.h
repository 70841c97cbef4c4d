#pragma once
// The unit component of buildings (energy capsule, hive, car service, portal). Their own
// behaviour (the capsule's rise, the car service's gifts, the minimap suffix) belongs to the
// buildings' rules; here they keep the shared unit behaviour and the capsule record.

#include <string>

#include "game/units/BhpEnergy.h"
#include "game/units/MbvUnit.h"

namespace ih {

class MbvBuilding : public MbvUnit {
  public:
    std::string getMiniMapPostFixText() const override { return strMiniMapPostFix; }

    BhpEnergy bhpEnergy;
    std::string strMiniMapPostFix;
};

}  // namespace ih
