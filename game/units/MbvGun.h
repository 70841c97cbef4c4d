#pragma once
// One gun of a turret: what it fires, where the ammunition leaves it, its fire timing, missile
// placing and barrel recoil. Firing itself (timing, volleys, the player's command) is the
// guns' own behaviour and not run here yet.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/LowPolyBase.h"
#include "game/rules/GameEnums.h"
#include "game/units/BhpFire.h"
#include "game/units/BhpPlaceMissile.h"
#include "game/units/BhpRecoil.h"

namespace ih {

class MbvTurret;

class MbvGun : public eng::Component {
  public:
    void Set_Focused(bool prmIsFocused) { isFocused = prmIsFocused; }
    // The player's fire command for that ammunition; the firing rule consumes it.
    void Player_FireDown(int prmAmmoKindId) {
        if (prmAmmoKindId == ccvAmmoKindId) isPlayerFireDown = true;
    }

    int ccvGunId = 0;
    int ccvRaceId = 0;
    std::string strParentVehicleName;
    int ccvGunType = GunType::NONE;
    int ccvAmmoKindId = AmmoKind::NONE;
    glm::vec3 vecPosAmmo{0.0f};
    glm::quat quaRotAmmo{1.0f, 0.0f, 0.0f, 0.0f};
    eng::Weak<MbvTurret> scrTurret;
    BhpFire bhpFire;
    BhpPlaceMissile bhpPlaceMissile;
    BhpRecoil bhpRecoil;
    bool isFocused = false;
    bool isPlayerFireDown = false;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    LowPolyBase theLowPolyBase;
};

}  // namespace ih
