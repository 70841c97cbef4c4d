#pragma once
// Builds the district's street lights and handles ammunition that hits one.

#include <glm/vec3.hpp>
#include <map>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvRoadLight;

class PrsCore_RoadLights : public ServiceBase {
  public:
    PrsCore_RoadLights() : ServiceBase("PrsCore_RoadLights") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;

    void Gen_By_DisPropRoadLights();
    eng::GameObject* Gen_RoadLight(int prmRoadLightTypeId, const glm::vec3& prmPos, float prmRotY,
                                   float prmScaleValue);
    void GenPoly_RoadLight(MbvRoadLight& scrRoadLight, int prmRoadLightTypeId);
    void Gen_Shadow(MbvRoadLight& scrRoadLight, int prmRoadLightTypeId, const glm::vec3& prmPos,
                    const glm::vec3& prmScale);
    // Ammunition of any race touched a light: it explodes there and goes; the light stays.
    void Collision_Ammo_To_RoadLight(eng::GameObject* goAmmo, eng::GameObject* prmCollider);

    std::map<int, eng::Weak<MbvRoadLight>> dictRoadLights;
    eng::Weak<eng::GameObject> goRoadLights;
    int ccvLast_RoadLightId = 0;
};

}  // namespace ih
