#pragma once
// An explosion effect in the scene: it removes its object once every particle emitter in it has
// finished, or at the latest once it has played for its time (game time; paused time does not
// count).

#include <vector>

#include "engine/scene/component.h"

namespace eng {
class ParticleSystem;
}

namespace ih {

class MbvExplosion : public eng::Component {
  public:
    void update() override;

    int ccvEffectTypeId = 0;
    float rtvLifeTime = 2.0f;
    float ccvElapsed = 0.0f;

  private:
    // The effect's emitters, listed once (they live as long as the effect).
    std::vector<eng::ParticleSystem*> lstEmitters;
    bool isListed = false;
};

}  // namespace ih
