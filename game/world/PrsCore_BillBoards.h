#pragma once
// Builds the district's billboards: a picture on a post and a red arrow pointing at a beehive
// mission.

#include <glm/vec3.hpp>
#include <map>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"
#include "game/districts/DisPropBillBoard.h"

namespace ih {

class MbvBillBoard;

class PrsCore_BillBoards : public ServiceBase {
  public:
    PrsCore_BillBoards() : ServiceBase("PrsCore_BillBoards") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;

    void Gen_By_DisPropBillBoards();
    MbvBillBoard* Gen_BillBoard(const DisPropBillBoard& prmDisPropBillBoard);
    void GenPoly_BillBoard(MbvBillBoard& scrBillBoard);
    void Gen_Shadow(MbvBillBoard& scrBillBoard, const glm::vec3& prmPos, const glm::vec3& prmScale);
    static glm::vec3 Get_BillBoardShadow_Scale_By_BillBoardKindId(int prmBillBoardKindId);

    std::map<int, eng::Weak<MbvBillBoard>> dictBillBoards;
    eng::Weak<eng::GameObject> goBillBoards;
    int ccvLast_BillBoardId = 0;
};

}  // namespace ih
