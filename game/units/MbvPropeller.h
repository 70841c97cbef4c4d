#pragma once
// A propeller part: turns about its own vertical axis each frame and keeps its shadow body
// turned with it.

#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/LowPolyBase.h"
#include "game/rules/GameEnums.h"

namespace ih {

class MbvUnit;

class MbvPropeller : public eng::Component {
  public:
    void update() override;
    // Destroys its shadow object when it has one.
    void Prs_Destroy();

    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    eng::Weak<eng::GameObject> goShadow;
    eng::Weak<eng::GameObject> goShadowBody;
    eng::Weak<MbvUnit> scrUnit;
    std::string strParentVehicleName;
    int ccvPropellerId = 0;
    LowPolyBase theLowPolyBase;
    int ccvTurnAxis = TurnAxis::NONE;
    float spdTurn = 700.0f;  // degrees per second
    bool isShadowUsing = false;
    glm::vec3 vecShadowPos{0.0f};
};

}  // namespace ih
