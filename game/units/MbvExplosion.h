#pragma once
// An explosion effect in the scene: it removes its object once it has played for its time
// (game time; paused time does not count).

#include "engine/scene/component.h"

namespace ih {

class MbvExplosion : public eng::Component {
  public:
    void update() override;

    int ccvEffectTypeId = 0;
    float rtvLifeTime = 2.0f;
    float ccvElapsed = 0.0f;
};

}  // namespace ih
