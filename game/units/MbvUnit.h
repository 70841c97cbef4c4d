#pragma once
// The component on the root object of every unit: identity, race, kind, health, strengths,
// flags, the groups that carry the unit's parts, its colliders, its shadow and its own
// one-second timer. Vehicles, buildings and gift units extend it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/LowPolyBase.h"
#include "game/core/TimeOrganizer.h"
#include "game/rules/GameEnums.h"
#include "game/units/ShadowStatus.h"
#include "game/units/SoundStatus.h"

namespace ih {

class MbvPropeller;
struct DisPropMissionLine;

class MbvUnit : public eng::Component {
  public:
    // The unit timer: a start delay of 0.01 .. 0.99 s, then one tick a second, so that units
    // do not all tick in the same frame.
    void awake() override;
    // After creation has completed: the race visuals, then the first shadow placement.
    void start() override;
    void onCollisionEnter(const eng::Collision& prmCollision) override;

    void AddCollider(const glm::vec3& vecCenter, const glm::vec3& vecSize);
    void Check_Visuals_For_Race();
    // The shadow lies under the root at height 0 and turns with it.
    void Behavior_Check_Shadow();
    // Destroys the shadow (and the propeller shadows under it), then each propeller's.
    void Prs_Destroy_Unit();
    virtual std::string getMiniMapPostFixText() const { return ""; }
    // World yaw in degrees: a launcher's first turret, otherwise the root.
    float GetRotY() const;
    float wDt(float v) const;

    int ccvUnitId = 0;
    int ccvRaceId = 0;
    int ccvRegimentId = 0;
    int ccvPatrolId = 0;
    int ccvUnitType = UnitType::NONE;
    int ccvUnitKind = UnitKind::NONE;
    int ccvUnitKindDetailId = UnitKindDetail::NONE;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    eng::Weak<eng::GameObject> goTurrets, goPropellers, goWheels;
    eng::Weak<eng::GameObject> goShadow;
    eng::Weak<eng::Rigidbody> rbUnit;
    std::vector<eng::Weak<eng::BoxCollider>> lstColliders;
    SoundStatus theSoundStatus;
    LowPolyBase theLowPolyBase;
    ShadowStatus theShadowStatus;
    std::shared_ptr<DisPropMissionLine> theDisPropMissionLine;
    float ccvTargetYUp = 0.7f;
    int ccvHealthMax = 0;
    int ccvHealth = 0;
    int ccvStrDef = 0;
    int ccvStrAtt = 0;
    bool isFocusedVehicle = false;
    bool isDamageable = true;
    bool isSaveble = true;
    bool isCountedForFinishGame = false;
    TimeOrganizer torg{true};
    std::vector<eng::Weak<MbvPropeller>> lstPropellers;
    std::vector<std::string> lstTargetedNames;
    // The last contact written to the log (the object's name, the game second): a car that
    // rubs along a wall touches it anew many times a second, and it is written once a second.
    std::string strLastContactLogged;
    int64_t tmcLastContactLogged = -1;
};

}  // namespace ih
