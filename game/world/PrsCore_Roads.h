#pragma once
// Builds the district's road pieces: straight roads, crosswalks and centres, each a flat mesh
// stretched along its own length. Roads have no collider; vehicles drive on the ground's floor.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvRoad;

class PrsCore_Roads : public ServiceBase {
  public:
    PrsCore_Roads() : ServiceBase("PrsCore_Roads") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;

    void Gen_By_DisPropRoads();
    MbvRoad* Gen_Road(int prmRoadTypeId, const glm::vec3& prmPos, float prmRotY,
                      float prmScaleValue, const glm::vec2& prmPad);

    std::map<int, eng::Weak<MbvRoad>> dictRoads;
    eng::Weak<eng::GameObject> goRoads;
    int ccvLast_RoadId = 0;
};

}  // namespace ih
