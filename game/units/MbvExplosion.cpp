#include "game/units/MbvExplosion.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace ih {

void MbvExplosion::update() {
    ccvElapsed += eng::time().deltaTime();
    if (ccvElapsed >= rtvLifeTime && !gameObject().isDestroying())
        gameObject().scene().destroy(&gameObject());
}

}  // namespace ih
