#pragma once
// Four very large hills without colliders far outside every district, on the horizon.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class PrsCore_Hills : public ServiceBase {
  public:
    PrsCore_Hills() : ServiceBase("PrsCore_Hills") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;

    eng::GameObject* Gen_Hill(int prmEnvType, int prmEnvDetialId, const glm::vec3& prmPos,
                              const glm::quat& prmRot, const glm::vec3& prmScale,
                              bool prmIsAddCollider);
    static void GetDefValues_By_EnvType(int prmEnvType, int prmEnvDetialId, glm::vec3& vecScale,
                                        glm::vec3& vecColSize, glm::vec3& vecColCenter);

    eng::Weak<eng::GameObject> goHills;
    // Not reset between scenes: hill names keep counting up.
    int ccvLast_HillId = 0;
};

}  // namespace ih
