#pragma once
// A turret of a vehicle with its guns. Not focused, it turns toward its object target on its
// own and reports when it points at it (isOnTarget), so that its guns may fire. Its shadow
// follows it. Focus, fire commands and the one-second placing step pass through to the guns.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/LowPolyBase.h"
#include "game/units/ShadowStatus.h"

namespace ih {

class MbvGun;

class MbvTurret : public eng::Component {
  public:
    void fixedUpdate() override;

    void Target_To_Object(eng::GameObject* prmTarget);
    // The guns and the turret let the target go; isOnTarget keeps its value.
    void Disable_Target();
    // Clears the references and destroys the turret's shadow, which does not live under the
    // unit.
    void Prs_Destroy();
    // Passes focus to each gun in order.
    void Set_Focused(bool prmIsFocused);
    void Player_FireDown(int prmAmmoKindId);
    void Player_FireHeld(int prmAmmoKindId);
    // The vehicle's one-second work: each gun's placing step.
    void TickOneSec();

    // One aiming step with the step time; Set_TurnValues finds the turning direction and
    // whether the turret points at its target.
    void Behavior_Turn(float prmDt);
    void Set_TurnValues();
    void Behavior_Check_Shadow();

    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    eng::Weak<eng::GameObject> goParent;  // cleared on destruction; never set
    eng::Weak<eng::GameObject> goTarget;
    eng::Weak<eng::GameObject> goShadow;
    eng::Weak<eng::GameObject> goGuns;
    std::string strParentVehicleName;
    int ccvTurretId = 0;
    int ccvRaceId = 0;
    bool isFocused = false;
    bool isTargeted = false;
    bool isTargetedToDefault = false;  // not read
    bool isTurning = false;
    bool isTurnEnable = true;
    bool isRotateEnable = false;
    bool isEnable = false;  // not read
    bool isOnTarget = false;
    float ccvTurnSign = 0.0f;
    float spdTurn = 30.0f;  // degrees per second
    float ccvTargetPrecision = 0.005f;
    ShadowStatus theShadowStatus;
    LowPolyBase theLowPolyBase;
    std::vector<eng::Weak<MbvGun>> lstGuns;
};

}  // namespace ih
