/*
 * Answers questions about the area scene from the handles AppCore holds, looking them up afresh on
 * each call and caching nothing. While the area core is absent, the realm, shadow and camera
 * lookups give null or false, so callers must test the pointers they get. New objects go into
 * whichever scene Scene() picks at that moment.
 */
#include "game/world/WorldScene.h"

#include "engine/scene/euler.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"

namespace ih {

eng::Scene& WorldScene::Scene() {
    if (MbvCore_ScnArea* core = AppCore::crArea.get()) return core->gameObject().scene();
    return eng::currentScene();
}

bool WorldScene::IsAreaScene() {
    return AppCore::ccvSceneType == SceneType::AREA;
}

eng::GameObject* WorldScene::GenoRealm() {
    MbvCore_ScnArea* core = AppCore::crArea.get();
    return core ? core->genoRealm.get() : nullptr;
}

eng::GameObject* WorldScene::GenoShadows() {
    MbvCore_ScnArea* core = AppCore::crArea.get();
    return core ? core->genoShadows.get() : nullptr;
}

// Goes through thePC_ScnArea rather than crArea, so a live area core does not by itself mean that
// there is a district.
District* WorldScene::CurrentDistrict() {
    PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    return area ? area->theDistrict.get() : nullptr;
}

bool WorldScene::IsCamRigFocused() {
    const MbvCore_ScnArea* core = AppCore::crArea.get();
    return core && core->isCamRigFocused();
}

eng::GameObject* WorldScene::NewObject(const std::string& prmName, eng::GameObject* prmParent) {
    return Scene().createObject(prmName, prmParent);
}

void WorldScene::SetWorldEuler(eng::GameObject* go, const glm::vec3& prmDegrees) {
    if (go) go->transform().setRotation(eng::quatFromEuler(prmDegrees));
}

void WorldScene::SetLocalEuler(eng::GameObject* go, const glm::vec3& prmDegrees) {
    if (go) go->transform().setLocalRotation(eng::quatFromEuler(prmDegrees));
}

}  // namespace ih
