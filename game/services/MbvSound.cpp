/*
 * Removes the object of a non-continuous sound once game time has passed the deadline that awake()
 * sets from rtvCheckDisable.
 */
#include "game/services/MbvSound.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace ih {

void MbvSound::awake() {
    nxtCheckDisable = eng::time().time() + rtvCheckDisable;
}

void MbvSound::update() {
    if (!isContinuously && eng::time().time() > nxtCheckDisable)
        gameObject().scene().destroy(&gameObject());
}

}  // namespace ih
