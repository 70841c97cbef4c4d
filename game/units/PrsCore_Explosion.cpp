/*
 * Creates effect objects and gives each an MbvExplosion with a life time, after which it is
 * removed. Gen_Explosion picks template and life time by effect type, while Gen_HitFlash uses one
 * fixed template.
 */
#include "game/units/PrsCore_Explosion.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvGeneral.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_TemplatePaths.h"
#include "game/rules/data/EffectPaths.h"
#include "game/units/MbvExplosion.h"

namespace ih {

float PrsCore_Explosion::Get_LifeTime_By_EffectType(int prmEffectTypeId) {
    switch (prmEffectTypeId) {
        case EffectType::Explosion_Standard:
            return 2.0f;
        case EffectType::Explosion_SmokeSmall:
        case EffectType::Explosion_SmokeGroundSmall:
            return 3.0f;
        case EffectType::Explosion_Nuke:
            return 4.0f;
        default:
            // A type without its own case plays as long as the standard explosion.
            return 2.0f;
    }
}

eng::GameObject* PrsCore_Explosion::Gen_Explosion(int prmEffectTypeId, const glm::vec3& prmPos,
                                                  const glm::quat& prmRot,
                                                  const glm::vec3& prmScale,
                                                  eng::GameObject* prmParent) {
    const std::string path = Lib_TemplatePaths::Get_TemplatePath_By_EffectType(prmEffectTypeId);
    if (path.empty()) return nullptr;
    eng::GameObject* go = nullptr;
    if (MbvGeneral* general = AppCore::scrGeneral.get()) {
        go = general->Instantiate_By_TemplatePath(path, prmPos, prmRot, nullptr);
    } else {
        // The object is named after the last path segment: "fx/Boom" gives "Boom". Without a
        // slash, rfind returns npos, npos + 1 wraps to 0, and the whole path is used.
        go = eng::currentScene().createObject(path.substr(path.rfind('/') + 1));
        go->transform().setPositionAndRotation(prmPos, prmRot);
    }
    if (!go) return nullptr;
    go->transform().setLocalScale(prmScale);
    // The parent is attached after position, rotation and scale have been set.
    if (prmParent) go->setParent(prmParent, true);
    MbvExplosion* explosion = go->addComponent<MbvExplosion>();
    explosion->ccvEffectTypeId = prmEffectTypeId;
    explosion->rtvLifeTime = Get_LifeTime_By_EffectType(prmEffectTypeId);
    return go;
}

// Unlike Gen_Explosion this has no plain-object fallback: without the general component there is
// no flash, so callers must accept null.
eng::GameObject* PrsCore_Explosion::Gen_HitFlash(const glm::vec3& prmPos) {
    MbvGeneral* general = AppCore::scrGeneral.get();
    if (!general) return nullptr;
    eng::GameObject* go = general->Instantiate_By_TemplatePath(
        std::string(paths::kHitFlash), prmPos, glm::quat(1, 0, 0, 0), nullptr);
    if (!go) return nullptr;
    MbvExplosion* explosion = go->addComponent<MbvExplosion>();
    explosion->rtvLifeTime = 1.0f;
    return go;
}

}  // namespace ih
