#include "game/units/MbvBuilding.h"

#include "engine/time/time.h"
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

// The minimaps' Change_Unit of this unit once the minimaps exist.
void MbvBuilding::Refresh_MiniMapIcon() {}

}  // namespace ih
