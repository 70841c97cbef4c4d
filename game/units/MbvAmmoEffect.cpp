/*
 * Drives a projectile's trail and times its removal. Play and Pause switch emitter and ribbon
 * together and work with either one absent, since the flags are set regardless.
 */
#include "game/units/MbvAmmoEffect.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/core/AppCore.h"

namespace ih {

void AmmoParticles::Bind(eng::GameObject& goEffect) {
    system = goEffect.getComponent<eng::ParticleSystem>();
    trail = goEffect.getComponent<eng::TrailRenderer>();
}

void AmmoParticles::Play() {
    isPlaying = true;
    isPaused = false;
    if (eng::ParticleSystem* s = system.get()) s->play();
    if (eng::TrailRenderer* t = trail.get()) t->emitting = true;
}

void AmmoParticles::Pause() {
    isPlaying = false;
    isPaused = true;
    if (eng::ParticleSystem* s = system.get()) s->pause();
    if (eng::TrailRenderer* t = trail.get()) t->emitting = false;
}

void AmmoParticles::SetLooping(bool on) {
    isLooping = on;
    if (eng::ParticleSystem* s = system.get()) s->setLooping(on);
}

void MbvAmmoEffect::FreedComp() {
    isFreed = true;
    tmcEffectFreed = AppCore::getSecond();
}

// The comparison is strict: a trail freed at second 100 is still kept at 105 and is due at 106.
bool MbvAmmoEffect::CheckDestroy() const {
    return isFreed && AppCore::getSecond() - tmcEffectFreed > 5;
}

}  // namespace ih
