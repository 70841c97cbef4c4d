/*
 * Spins a part with the TurnAxis::HORZ setting by the frame time, then copies the new rotation to
 * its shadow body, so the turn has to come first.
 */
#include "game/units/MbvPropeller.h"

#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace ih {

void MbvPropeller::update() {
    if (ccvTurnAxis == TurnAxis::HORZ)
        transform().rotate({0.0f, eng::time().deltaTime() * spdTurn, 0.0f}, eng::Space::Self);
    if (isShadowUsing)
        if (eng::GameObject* body = goShadowBody.get())
            body->transform().setRotation(transform().rotation());
}

void MbvPropeller::Prs_Destroy() {
    if (eng::GameObject* s = goShadow.get()) s->scene().destroy(s);
}

}  // namespace ih
