#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvAmmo;

// Service object; its behaviour arrives with its subsystem. Until then it takes its place in
// the start-up order and the per-second dispatch and does nothing.
class PrsCore_Ammos : public ServiceBase {
  public:
    PrsCore_Ammos() : ServiceBase("PrsCore_Ammos") {}

    // A new projectile of the kind at prmPos with the parent gun's world rotation; prmTarget
    // is a unit's root or none, prmPosTarget (0, 0, 0) means no target position.
    MbvAmmo* Gen_Ammo(int prmAmmoKindId, int prmRaceId, const glm::vec3& prmPos,
                      const glm::vec3& prmScale, eng::GameObject* prmParent,
                      eng::GameObject* prmTarget, const glm::vec3& prmPosTarget,
                      bool prmIsPlaySound, bool prmIsFired, bool prmIsFocused);
};

}  // namespace ih
