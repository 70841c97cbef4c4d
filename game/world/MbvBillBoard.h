#pragma once
// One billboard: post, picture head and a red pointing arrow, with a collider, a frozen body
// and a shadow.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/districts/DisPropBillBoard.h"

namespace eng {
class BoxCollider;
class Rigidbody;
}  // namespace eng

namespace ih {

class MbvBillBoard : public eng::Component {
  public:
    void InitComp(int prmBillBoardId, const DisPropBillBoard& prmDisPropBillBoard) {
        ccvBillBoardId = prmBillBoardId;
        theDisPropBillBoard = prmDisPropBillBoard;
    }

    int ccvBillBoardId = 0;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    eng::Weak<eng::GameObject> goShadow;
    DisPropBillBoard theDisPropBillBoard;
    eng::Weak<eng::Rigidbody> rbUnit;
    eng::Weak<eng::BoxCollider> colMain;
};

}  // namespace ih
