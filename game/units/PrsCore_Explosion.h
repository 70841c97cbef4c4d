#pragma once
// Places the explosion effects that ammunition, damage and world objects ask for. Each effect
// removes itself when it has played (MbvExplosion).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"
#include "game/core/ServiceBase.h"

namespace ih {

class PrsCore_Explosion : public ServiceBase {
  public:
    PrsCore_Explosion() : ServiceBase("PrsCore_Explosion") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override { (void)prmSceneType; }

    // The effect resource of that type at the position and rotation with that local scale, a
    // child of prmParent when one is given; none when the type has no resource.
    eng::GameObject* Gen_Explosion(int prmEffectTypeId, const glm::vec3& prmPos,
                                   const glm::quat& prmRot, const glm::vec3& prmScale,
                                   eng::GameObject* prmParent);
    // Sparks where a projectile strikes a unit (removed when they have played).
    eng::GameObject* Gen_HitFlash(const glm::vec3& prmPos);
    // Game seconds an effect of that type plays before it is removed.
    static float Get_LifeTime_By_EffectType(int prmEffectTypeId);
};

}  // namespace ih
