/*
 * Runs a building's frame, advancing the unit timer before the energy capsule's rise, and
 * publishes a unit change to the area's observers when the minimap icon must be redrawn.
 */
#include "game/units/MbvBuilding.h"

#include "engine/time/time.h"
#include "game/core/AreaEvents.h"
#include "game/rules/GameEnums.h"

namespace ih {

void MbvBuilding::update() {
    if (torg.UpdateTick()) TickOneSec();
    bhpEnergy.UpdateRise(eng::time().deltaTime());
}

std::string MbvBuilding::getMiniMapPostFixText_Building() const {
    const int s = bhpEnergy.ccvMatchStatus;
    return s == MatchStatus::READY_TO_START || s == MatchStatus::STARTTED ? "_Capsule" : "";
}

void MbvBuilding::Refresh_MiniMapIcon() {
    AreaEvents::Publish([this](AreaObserver& o) { o.OnUnitChanged(*this); });
}

}  // namespace ih
