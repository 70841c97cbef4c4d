// The registry-wide targeting searches: the nearest-enemy search of one vehicle, the call to
// a hit unit's neighbours to attack the shooter, and releasing everyone aiming at a unit.

#include <limits>

#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

// In the other half of the searches no registry holds this many enemies in range: the
// nearest is taken.
constexpr int kTakeNearest = 1000;

}  // namespace

void PrsCore_Units::Check_Vehicle_Target_To_NearestEnemy(MbvVehicle* scrVehicle1) {
    if (!scrVehicle1) return;
    auto& rnd = eng::random();
    const int b = rnd.range(1, 3) == 1 ? rnd.range(1, 7) : kTakeNearest;
    const glm::vec3 pos = scrVehicle1->transform().position();
    const float radius = scrVehicle1->bhpTarget.ccvDistanceTarget;
    MbvUnit* chosen = nullptr;
    MbvUnit* nearest = nullptr;
    float nearestDist = std::numeric_limits<float>::max();
    int count = 0;
    for (const auto& [id, w] : dictUnits) {
        MbvUnit* u = w.get();
        if (!u || u == scrVehicle1 || u->ccvRaceId == scrVehicle1->ccvRaceId) continue;
        const float d = Lib_Tools::get_Distance(pos, u->transform().position());
        if (d > radius) continue;
        ++count;
        if (count == b) {
            chosen = u;
            break;
        }
        if (d < nearestDist) {
            nearestDist = d;
            nearest = u;
        }
    }
    if (MbvUnit* pick = chosen ? chosen : nearest)
        scrVehicle1->Target_To_Object(&pick->gameObject(), TargetSourceKind::VEHICLE);
}

void PrsCore_Units::Check_Vehicle_Target_CallNeighbors(MbvVehicle* scrVehicle_Attack,
                                                       MbvUnit* scrUnit_Defend, int prmRadius) {
    if (!scrVehicle_Attack || !scrUnit_Defend) return;
    const int playerUnitId = AppCore::theUser ? AppCore::theUser->UnitId : 0;
    const glm::vec3 defendPos = scrUnit_Defend->transform().position();
    eng::GameObject* attacker = &scrVehicle_Attack->gameObject();
    for (const auto& [id, w] : dictUnits) {
        auto* v = dynamic_cast<MbvVehicle*>(w.get());
        if (!v) continue;
        if (playerUnitId != 0 && v->ccvUnitId == playerUnitId) continue;
        if (v->ccvRaceId == scrVehicle_Attack->ccvRaceId) continue;
        if (v->ccvRaceId != scrUnit_Defend->ccvRaceId) continue;
        if (v->bhpTarget.ccvTargetType == TargetType::OBJECT) continue;
        if (Lib_Tools::get_Distance(v->transform().position(), defendPos) <=
            static_cast<float>(prmRadius))
            v->Target_To_Object(attacker, TargetSourceKind::VEHICLE);
    }
}

void PrsCore_Units::Disable_Target_By_Name(const std::string& prmParentVehicleName) {
    eng::GameObject* go = eng::currentScene().find(prmParentVehicleName);
    if (!go) return;
    if (MbvVehicle* v = go->getComponent<MbvVehicle>()) v->Disable_Target();
}

void PrsCore_Units::DisableAll_Targeteds(MbvUnit* scrUnit) {
    if (!scrUnit) return;
    // A copy: letting go never touches the list, but the names are taken as they stood.
    const std::vector<std::string> names = scrUnit->lstTargetedNames;
    for (const std::string& name : names) Disable_Target_By_Name(name);
    scrUnit->lstTargetedNames.clear();
}

}  // namespace ih
