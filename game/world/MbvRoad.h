#pragma once
// One road piece: a flat mesh stretched along its length, its texture repeated to match.

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class MbvRoad : public eng::Component {
  public:
    void InitComp(int prmRoadId, int prmRoadTypeId, float prmRotY, float prmScaleValue,
                  const glm::vec2& prmPad) {
        ccvRoadId = prmRoadId;
        ccvRoadTypeId = prmRoadTypeId;
        ccvRotY = prmRotY;
        ccvScaleValue = prmScaleValue;
        vecPad = prmPad;
    }

    int ccvRoadId = 0;
    int ccvRoadTypeId = RoadType::NONE;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goPoly;
    float ccvRotY = 0.0f;
    float ccvScaleValue = 1.0f;
    glm::vec2 vecPad{0.0f};
};

}  // namespace ih
