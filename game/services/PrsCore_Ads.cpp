/*
 * Creates a new advertising item at each area reset and keeps the handle to the latest one in
 * scrAdsItem.
 */
#include "game/services/PrsCore_Ads.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/rules/GameEnums.h"
#include "game/services/MbvAdsItem.h"

namespace ih {

void PrsCore_Ads::ResetComp(int prmSceneType) {
    (void)prmSceneType;
    MbvCore_ScnArea* area = AppCore::crArea.get();
    AddAdsItem(area ? area->genoAll.get() : nullptr);
}

void PrsCore_Ads::AddAdsItem(eng::GameObject* goParent) {
    // With no parent to take the scene from, the item goes into the current scene.
    eng::Scene& scene = goParent ? goParent->scene() : eng::currentScene();
    eng::GameObject* go = scene.createObject("goAdsItem", goParent);
    scrAdsItem = go->addComponent<MbvAdsItem>();
}

}  // namespace ih
