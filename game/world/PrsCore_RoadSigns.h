#pragma once
// Builds the district's road signs (and the energy matches' two signs): post and head with the
// sign's picture in three levels of detail that switch with the camera distance every game
// second.

#include <glm/vec3.hpp>
#include <map>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvRoadSign;

class PrsCore_RoadSigns : public ServiceBase {
  public:
    PrsCore_RoadSigns() : ServiceBase("PrsCore_RoadSigns") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;
    void timerCheck_OneSec() override;

    void Gen_By_DisPropRoadSigns();
    MbvRoadSign* Gen_RoadSign(int prmRoadSignTypeId, int prmRoadSignKindId, int prmRoadSignHeadType,
                              const glm::vec3& prmPos, float prmRotY, float prmRotZHead,
                              float prmScaleValue, float prmPosY);
    void GenPoly_RoadSign(MbvRoadSign& scrRoadSign, int prmRoadSignTypeId, int prmRoadSignKindId,
                          int prmRoadSignHeadType);
    void Gen_Shadow(MbvRoadSign& scrRoadSign, int prmRoadSignTypeId, const glm::vec3& prmPos,
                    const glm::vec3& prmScale);
    static glm::vec3 Get_SignShadow_Scale_By_HeadType(int prmRoadSignHeadType);

    std::map<int, eng::Weak<MbvRoadSign>> dictRoadSigns;
    eng::Weak<eng::GameObject> goRoadSigns;
    int ccvLast_RoadSignId = 0;
};

}  // namespace ih
