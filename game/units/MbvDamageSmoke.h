#pragma once
// Smoke from the engine of the player's car while its health is low: below a third of its
// maximum the smoke plays, thicker the nearer the car is to its end; above it the smoke plays
// out and stops. The emitter is made the first time it is needed, as a child of the car, at the
// front under the bonnet, ahead of the camera that rides behind the car.

#include <glm/vec3.hpp>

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
    // Where the smoke comes out, in the car's own frame (its front is +z).
    static constexpr glm::vec3 kEngineSpot{0.0f, 0.8f, 0.35f};
    // Share of the emitter's full rate just under the low-health line; it grows to all of it
    // as the health runs out.
    static constexpr float kMildRateShare = 0.3f;

    void update() override;
    bool isSmoking() const;
    // The smoke's emitter, once made.
    eng::ParticleSystem* emitter() const { return ps.get(); }

  private:
    eng::Weak<eng::ParticleSystem> ps;
    bool isMade = false;
    float fullRate = 0.0f;
};

}  // namespace ih
