/*
 * Compares the unit's health with the low-health line every frame and makes, scales, restarts or
 * stops the smoke to match. At zero health the unit no longer counts as low, so the smoke stops.
 */
#include "game/units/MbvDamageSmoke.h"

#include <string>

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "game/core/AppCore.h"
#include "game/core/MbvGeneral.h"
#include "game/rules/data/EffectPaths.h"
#include "game/units/MbvUnit.h"

namespace ih {

bool MbvDamageSmoke::isSmoking() const {
    const eng::ParticleSystem* s = ps.get();
    return s && s->isEmitting();
}

void MbvDamageSmoke::update() {
    const MbvUnit* unit = gameObject().getComponent<MbvUnit>();
    if (!unit || unit->ccvHealthMax <= 0) return;
    const float ratio = float(unit->ccvHealth) / float(unit->ccvHealthMax);
    const bool low = unit->ccvHealth > 0 && ratio < kLowHealthRatio;
    eng::ParticleSystem* s = ps.get();
    if (low && !s && !isMade) {
        // Set before the attempt, so the emitter is tried for only once, even if making it fails.
        isMade = true;
        MbvGeneral* general = AppCore::scrGeneral.get();
        if (!general) return;
        eng::GameObject* go = general->Instantiate_By_TemplatePath(
            std::string(paths::kCarSmoke), transform().transformPoint(kEngineSpot),
            glm::quat(glm::vec3(glm::radians(-90.0f), 0, 0)), &gameObject());
        if (go) s = go->getComponent<eng::ParticleSystem>();
        // The full rate has to be read before the first scaling below, which overwrites it.
        if (s) fullRate = s->params.rate;
        ps = s;
    }
    if (!s) return;
    if (low) {
        // At health 100 of 600 the ratio is 1/6 and severity 0.5, giving 0.3 + 0.7 * 0.5 = 0.65 of
        // the full rate.
        const float severity = 1.0f - ratio / kLowHealthRatio;
        s->params.rate = fullRate * (kMildRateShare + (1.0f - kMildRateShare) * severity);
    }
    if (low && !s->isEmitting()) {
        s->stop(true);
        s->setLooping(true);
        s->play();
    } else if (!low && s->isEmitting()) {
        s->stop();
    }
}

}  // namespace ih
