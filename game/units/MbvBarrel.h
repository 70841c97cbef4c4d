#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/LowPolyBase.h"

namespace ih {

// The barrel of a gun; its recoil is driven by the gun.
class MbvBarrel : public eng::Component {
  public:
    int ccvGunId = 0;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    LowPolyBase theLowPolyBase;
};

}  // namespace ih
