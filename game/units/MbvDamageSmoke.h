#pragma once
// Smoke rising from the player's car while its health is low: below a third of its maximum the
// smoke plays, above it the smoke plays out and stops. The emitter is made the first time it is
// needed, as a child of the car.

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class ParticleSystem;
}

namespace ih {

class MbvUnit;

class MbvDamageSmoke : public eng::Component {
  public:
    static constexpr float kLowHealthRatio = 1.0f / 3.0f;

    void update() override;
    bool isSmoking() const;

  private:
    eng::Weak<eng::ParticleSystem> ps;
    bool isMade = false;
};

}  // namespace ih
