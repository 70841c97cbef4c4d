#pragma once
// Builds the district's scenery (trees): mesh, collider, frozen body and flat shadow, and for
// two of the three tree models a camera-facing picture that replaces the mesh beyond 80 units,
// switched once per game second. Ammunition that hits scenery or the ground explodes there.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvEnv;

class PrsCore_Envs : public ServiceBase {
  public:
    PrsCore_Envs() : ServiceBase("PrsCore_Envs") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;
    void timerCheck_OneSec() override;

    void Gen_By_DisPropEnvs();
    eng::GameObject* Gen_Env(int prmEnvTypeId, int prmEnvDetialId, const glm::vec3& prmPos,
                             const glm::quat& prmRot, const glm::vec3& prmScale,
                             bool prmIsCheckEmptyPos);
    void GenPoly_Env(MbvEnv& scrEnv, int prmEnvTypeId, int prmEnvDetialId);
    void Gen_Sprite(MbvEnv& scrEnv, int prmEnvTypeId, int prmEnvDetialId);
    void Gen_Shadow(MbvEnv& scrEnv, int prmEnvTypeId, int prmEnvDetialId);
    // Ammunition touched scenery or the ground's floor: it explodes there and goes.
    void Collision_Ammo_To_Env(eng::GameObject* goAmmo, eng::GameObject* prmCollider);

    // The per-model tables.
    static glm::vec3 Get_Env_Scale_By_Type(int prmEnvTypeId, int prmEnvDetialId,
                                           const glm::vec3& prmScale);
    static glm::vec3 Get_EnvCollider_Scale_By_Type(int prmEnvTypeId, int prmEnvDetialId,
                                                   const glm::vec3& prmScale,
                                                   const glm::vec3& prmLocalScale);
    static glm::vec2 Get_Sprite_Scale_By_Type(int prmEnvTypeId, int prmEnvDetialId);
    static glm::vec3 Get_Sprite_Pos_By_Type(int prmEnvTypeId, int prmEnvDetialId);
    static float Get_EnvShadow_Scale_By_Type(int prmEnvTypeId, int prmEnvDetialId);
    static bool Has_Sprite(int prmEnvTypeId, int prmEnvDetialId);

    std::map<int, eng::Weak<MbvEnv>> dictEnvs;
    std::map<int, eng::Weak<MbvEnv>> dictSources;  // never filled
    eng::Weak<eng::GameObject> goEnvs;
    int ccvLast_EnvId = 0;
};

}  // namespace ih
