// The goal of the fight as the simulation knows it: which enemy units decide the fight, how many
// are left and where they stand. The interface, the computer driver and the summary line all read
// it from here.

#include "game/core/AppCore.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvUnit.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

std::vector<MbvUnit*> PrsCore_Races::Get_DecidingUnits() const {
    std::vector<MbvUnit*> out;
    PrsCore_Units* units = AppCore::thePC_Units;
    if (!units) return out;
    for (MbvUnit* u : units->Get_Units()) {
        if (!u->isCountedForFinishGame || u->gameObject().isDestroying()) continue;
        if (!Lib_Tools::is_Race_My(u->ccvRaceId)) out.push_back(u);
    }
    return out;
}

int PrsCore_Races::Get_DecidingUnitsLeft() const {
    int left = 0;
    for (const auto& [raceId, race] : dictRaces)
        if (race && !Lib_Tools::is_Race_My(raceId)) left += race->ccvCountableCount;
    return left;
}

MbvUnit* PrsCore_Races::Get_Nearest_DecidingUnit(const glm::vec3& prmPos) const {
    MbvUnit* nearest = nullptr;
    float best = 0.0f;
    for (MbvUnit* u : Get_DecidingUnits()) {
        const float d = Lib_Tools::get_Distance(prmPos, u->transform().position());
        if (!nearest || d < best) {
            nearest = u;
            best = d;
        }
    }
    return nearest;
}

}  // namespace ih
