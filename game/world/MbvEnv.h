#pragma once
// One piece of scenery (in the content, trees): its mesh, a box collider, a frozen heavy body,
// a flat shadow and, for some trees, a camera-facing picture that replaces the mesh far away.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/LowPolyBase.h"
#include "game/rules/GameEnums.h"

namespace eng {
class BoxCollider;
class Rigidbody;
}  // namespace eng

namespace ih {

class MbvEnv : public eng::Component {
  public:
    void InitComp(int prmEnvId, int prmEnvTypeId, int prmEnvDetialId) {
        ccvEnvId = prmEnvId;
        ccvEnvTypeId = prmEnvTypeId;
        ccvEnvDetailId = prmEnvDetialId;
    }

    int ccvEnvId = 0;
    int ccvEnvTypeId = EnvType::NONE;
    int ccvEnvDetailId = 0;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    LowPolyBase theLowPoly;
    eng::Weak<eng::Rigidbody> rbUnit;
    eng::Weak<eng::BoxCollider> colMain;
};

}  // namespace ih
