/*
 * Ages an explosion by frame time and destroys its object when it is done.
 */
#include "game/units/MbvExplosion.h"

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace ih {

void MbvExplosion::update() {
    const float dt = eng::time().deltaTime();
    ccvElapsed += dt;
    if (gameObject().isDestroying()) return;
    if (!isListed) {
        gameObject().getComponentsInChildren(lstEmitters);
        isListed = true;
    }
    // An effect without emitters ends by rtvLifeTime alone, and a frame of zero length never
    // counts as finished.
    bool finished = !lstEmitters.empty() && dt > 0.0f;
    for (const eng::ParticleSystem* ps : lstEmitters) finished = finished && ps->finished();
    if (finished || ccvElapsed >= rtvLifeTime) gameObject().scene().destroy(&gameObject());
}

}  // namespace ih
