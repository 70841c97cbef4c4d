#pragma once
// A turret of a vehicle with its guns. Aiming at the target and the turret's one-second work
// are the targeting behaviour and not run here yet; focus and fire commands pass through.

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
    // Passes focus to each gun in order.
    void Set_Focused(bool prmIsFocused);
    void Player_FireDown(int prmAmmoKindId);
    // Destroys the turret's shadow, which does not live under the unit.
    void Prs_Destroy();

    int ccvTurretId = 0;
    int ccvRaceId = 0;
    std::string strParentVehicleName;
    float spdTurn = 0.0f;
    float ccvTargetPrecision = 0.005f;
    bool isFocused = false;
    std::vector<eng::Weak<MbvGun>> lstGuns;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    eng::Weak<eng::GameObject> goGuns;
    eng::Weak<eng::GameObject> goShadow;
    ShadowStatus theShadowStatus;
    LowPolyBase theLowPolyBase;
};

}  // namespace ih
