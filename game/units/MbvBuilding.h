#pragma once
// The unit component of the buildings: hive, car service, portal and energy capsule. They
// never drive; each frame only the unit timer runs and, for a capsule whose match has started,
// the capsule's rise. Every building owns a capsule record; only a capsule uses it.

#include <memory>
#include <string>

#include "game/units/BhpEnergy.h"
#include "game/units/MbvUnit.h"

namespace ih {

struct DisPropPortal;

class MbvBuilding : public MbvUnit {
  public:
    void update() override;
    std::string getMiniMapPostFixText() const override { return getMiniMapPostFixText_Building(); }
    // "_Capsule" while the capsule's match is ready or running, otherwise "".
    std::string getMiniMapPostFixText_Building() const;
    // A building does no work on its unit timer's ticks.
    void TickOneSec() {}
    // The small and then the big minimap draw the building's icon again (Change_Unit).
    void Refresh_MiniMapIcon();

    BhpEnergy bhpEnergy;
    // For a portal building, the portal record it was built for (set by the portal).
    std::shared_ptr<DisPropPortal> theDisPropPortal;
};

}  // namespace ih
