// The targeting operations of a vehicle: object and position orders, dropping the target,
// the periodic nearest-enemy search and the far-target check, and the search interval.

#include <algorithm>

#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/BhpTarget.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

// A position target counts as reached strictly within this distance.
constexpr float kNearToPos = 4.0f;

// Without an area service or a district the answer is false, so no search starts while a scene is
// still without its district.
bool isAutoTargetAllowed() {
    const PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    return area && area->theDistrict && area->theDistrict->tbvVal.ccvCanAutoTarget;
}

}  // namespace

// trInterval is the time that dtTarget must pass before the next nearest-enemy search: a draw of
// 10 gives 1 second, a draw of 60 gives 6.
void BhpTarget::calcInterval() {
    trInterval = static_cast<float>(eng::random().range(10, 60) / 10);
    trDelay = static_cast<float>(eng::random().range(1, 20) / 10);
}

// The order also goes to each live turret. A target without an MbvUnit is still kept in goTarget,
// but scrUnit_Target is then null and no name is recorded.
void MbvVehicle::Target_To_Object(eng::GameObject* goTarget, int prmTargetSourceKind) {
    (void)prmTargetSourceKind;
    if (!goTarget) return;
    MbvUnit* target = goTarget->getComponent<MbvUnit>();
    bhpTarget.goTarget = goTarget;
    bhpTarget.scrUnit_Target = target;
    bhpTarget.ccvTargetType = TargetType::OBJECT;
    bhpTarget.isOnTargeted = false;
    for (auto& t : lstTurrets)
        if (MbvTurret* turret = t.get()) turret->Target_To_Object(goTarget);
    if (target) {
        const std::string& name = gameObject().name();
        auto& names = target->lstTargetedNames;
        // Repeated orders against the same target leave one entry. Entries are compared by name,
        // so two vehicles of equal name share one.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
}

// goTarget and scrUnit_Target keep their old values here, so code that wants the current order
// must test ccvTargetType before reading them.
void MbvVehicle::Target_To_Pos(const glm::vec3& prmPos, int prmTargetSourceKind,
                               int prmCommandBehaviourType) {
    (void)prmTargetSourceKind;
    (void)prmCommandBehaviourType;
    bhpTarget.vec3TargetPos = prmPos;
    bhpTarget.ccvTargetType = TargetType::POS;
    bhpTarget.isOnTargeted = false;
}

void MbvVehicle::Disable_Target() {
    bhpTarget.ccvTargetType = TargetType::NONE;
    bhpTarget.goTarget.reset();
    bhpTarget.scrUnit_Target.reset();
    for (auto& t : lstTurrets)
        if (MbvTurret* turret = t.get()) turret->Disable_Target();
    bhpTarget.isOnTargeted = false;
}

bool MbvVehicle::isNearTo_POS_TARGET() const {
    return bhpTarget.ccvTargetType == TargetType::POS &&
           Lib_Tools::get_Distance(transform().position(), bhpTarget.vec3TargetPos) < kNearToPos;
}

void MbvVehicle::Behavior_NotFocused_Target_To_NearestEnemy() {
    if (AppCore::ccvSceneType != SceneType::AREA) return;
    // A vehicle that is driving to a position goes on searching; only an object target holds the
    // search back.
    if (bhpTarget.ccvTargetType != TargetType::NONE && bhpTarget.ccvTargetType != TargetType::POS)
        return;
    if (!isAutoTargetAllowed()) return;
    // The counter adds the fixed step, so this must run once per physics step. It stands still
    // while one of the tests above returns.
    bhpTarget.dtTarget += eng::time().fixedDeltaTime();
    if (bhpTarget.trInterval < bhpTarget.dtTarget) {
        if (AppCore::thePC_Units) AppCore::thePC_Units->Check_Vehicle_Target_To_NearestEnemy(this);
        bhpTarget.calcInterval();
        bhpTarget.dtTarget = 0.0f;
    }
}

void MbvVehicle::Behavior_NotFocused_Disable_FarTargets() {
    if (bhpTarget.ccvTargetType != TargetType::OBJECT) return;
    const eng::GameObject* target = bhpTarget.goTarget.get();
    if (!target) return;
    // At exactly ccvDistanceDisable the target is kept.
    if (Lib_Tools::get_Distance(transform().position(), target->transform().position()) >
        bhpTarget.ccvDistanceDisable)
        Disable_Target();
}

}  // namespace ih
