#pragma once
// A wheel part: its visual body follows the wheel collider's pose each frame; a wheel with a
// reference wheel spins its body at the reference's rate instead.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/physics/wheel_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/LowPolyBase.h"
#include "game/rules/GameEnums.h"

namespace ih {

class MbvWheel : public eng::Component {
  public:
    void update() override;

    int ccvWheelId = 0;
    int ccvRaceId = 0;
    std::string strParentVehicleName;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    eng::Weak<MbvWheel> scrWheel_Ref;
    bool isRef = false;
    eng::Weak<eng::WheelCollider> colMain;
    int ccvWheelSideType = WheelSideType::NONE;
    LowPolyBase theLowPolyBase;
    glm::vec3 vecSteerAngle{0.0f};
    glm::vec3 vecPosA{0.0f};
    glm::quat quaRotA{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 vecPosB{0.0f};
    glm::quat quaRotB{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ih
