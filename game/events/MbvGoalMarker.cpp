#include "game/events/MbvGoalMarker.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/units/MbvUnit.h"

namespace ih {

void MbvGoalMarker::InitComp(MbvUnit* prmUnit) {
    scrUnit = prmUnit;
    ccvUnitId = prmUnit ? prmUnit->ccvUnitId : 0;
    update();
}

void MbvGoalMarker::update() {
    MbvUnit* unit = scrUnit.get();
    if (!unit || unit->gameObject().isDestroying()) {
        if (!gameObject().isDestroying()) gameObject().scene().destroy(&gameObject());
        return;
    }
    // Far away the diamond is drawn nearer, on the line to where it stands, at the size it would
    // show there (never smaller than kMinAngle): the fog and the far plane cannot take it.
    const glm::vec3 spot = unit->transform().position() + glm::vec3(0.0f, kHeight, 0.0f);
    const glm::vec3 cam = AppCore::getCamPosition();
    const float d = glm::length(spot - cam);
    const float size = std::max(kSize, kMinAngle * d);
    if (d > kDrawDistance) {
        transform().setPosition(cam + (spot - cam) * (kDrawDistance / d));
        transform().setLocalScale(glm::vec3(size * kDrawDistance / d / kSize));
    } else {
        transform().setPosition(spot);
        transform().setLocalScale(glm::vec3(size / kSize));
    }
    ccvSpin += kSpinSpeed * eng::time().deltaTime();
    if (ccvSpin >= 360.0f) ccvSpin -= 360.0f;
    if (eng::GameObject* d = goDiamond.get())
        d->transform().setLocalRotation(eng::quatFromEuler({0.0f, ccvSpin, 0.0f}) *
                                        eng::quatFromEuler({45.0f, 0.0f, 45.0f}));
}

}  // namespace ih
