/*
 * Holds the state of one street light as a scene component. InitComp stores only the id, type,
 * rotation and scale; the object and physics handles and the detail record keep their defaults
 * until they are set through the public fields.
 */
#pragma once
// One street light: its mesh, a thin collider, a frozen body and a shadow.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"
#include "game/world/LowPolyRoadLight.h"

namespace eng {
// Declared rather than included, since the class names them only inside eng::Weak.
class BoxCollider;
class Rigidbody;
}  // namespace eng

namespace ih {

class MbvRoadLight : public eng::Component {
  public:
    void InitComp(int prmRoadLightId, int prmRoadLightTypeId, float prmRotY, float prmScaleValue) {
        ccvRoadLightId = prmRoadLightId;
        ccvRoadLightTypeId = prmRoadLightTypeId;
        ccvRotY = prmRotY;
        ccvScaleValue = prmScaleValue;
    }

    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    eng::Weak<eng::GameObject> goShadow;
    int ccvRoadLightId = 0;
    int ccvRoadLightTypeId = RoadLightType::NONE;
    float ccvRotY = 0.0f;
    float ccvScaleValue = 1.0f;
    LowPolyRoadLight theLowPolyRoadLight;
    eng::Weak<eng::Rigidbody> rbUnit;
    eng::Weak<eng::BoxCollider> colMain;
};

}  // namespace ih
