#pragma once
// One wall piece of the district: its record, its mesh, collider, frozen body and shadow.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/districts/DisPropWall.h"

namespace eng {
class BoxCollider;
class Rigidbody;
}  // namespace eng

namespace ih {

class MbvWall : public eng::Component {
  public:
    void InitComp(int prmWallId, const DisPropWall& prmDisPropWall) {
        ccvWallId = prmWallId;
        theDisPropWall = prmDisPropWall;
    }

    int ccvWallId = 0;
    DisPropWall theDisPropWall;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goPoly;
    eng::Weak<eng::GameObject> goShadow;
    eng::Weak<eng::Rigidbody> rbUnit;
    eng::Weak<eng::BoxCollider> colMain;
};

}  // namespace ih
