#pragma once
// The trail of a projectile (the object "goAmmoEffect" inside the group "goAmmoEffects"): which
// projectile it belongs to and, once that projectile is gone, since when, so that the trail can
// play out and be collected a few seconds later.

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class ParticleSystem;
class TrailRenderer;
}  // namespace eng

namespace ih {

// The trail's particle system as the game drives it: paused until the projectile flies, playing
// while it flies, and no longer looping once the projectile is gone (it then plays out). The
// flags mirror what was asked; the engine's emitter and ribbon on "goAmmoEffect" do it.
struct AmmoParticles {
    bool isPlaying = true;
    bool isPaused = false;
    bool isLooping = true;
    eng::Weak<eng::ParticleSystem> system;
    eng::Weak<eng::TrailRenderer> trail;

    // Takes the emitter and ribbon of the trail object.
    void Bind(eng::GameObject& goEffect);
    void Play();
    void Pause();
    void SetLooping(bool on);
};

class MbvAmmoEffect : public eng::Component {
  public:
    void FreedComp();
    // Freed, and more than 5 game seconds ago.
    bool CheckDestroy() const;

    int ccvAmmoId = 0;
    int ccvAmmoKindId = 0;
    bool isFreed = false;
    int64_t tmcEffectFreed = 0;
    eng::Weak<eng::GameObject> goParticleEffects;
    AmmoParticles ps;
};

}  // namespace ih
