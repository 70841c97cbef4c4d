/*
 * Runs a building's frame work and picks its minimap suffix from the match status in bhpEnergy,
 * which must be stored before Refresh_MiniMapIcon is called, as SetMatchStatus does.
 */
#include "game/units/MbvBuilding.h"

#include "engine/time/time.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MiniMaps.h"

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
    MiniMaps::Each([this](Mbv_Ui_MiniMap& m) { m.Change_Unit(this); });
}

}  // namespace ih
