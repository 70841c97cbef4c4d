#include "game/core/MbvCore_ScnArea.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/MbvGeneral.h"
#include "game/core/MbvObjectGenerator.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/events/PrsCore_Advisor.h"
#include "game/events/PrsCore_GiftEvents.h"
#include "game/events/PrsCore_MatchEnergy.h"
#include "game/events/PrsCore_Patrol.h"
#include "game/events/PrsCore_Portal.h"
#include "game/events/PrsCore_Revive.h"
#include "game/rules/GameEnums.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/units/PrsCore_Ammos.h"
#include "game/units/PrsCore_Units.h"
#include "game/world/PrsCore_Envs.h"
#include "game/world/PrsCore_Ground.h"
#include "game/world/PrsCore_RoadSigns.h"

namespace ih {

void MbvCore_ScnArea::start() {
    // An abandoned start leaves the tick setup and goTemp alone while the main scene loads.
    if (!CheckCore()) return;
    torg.InitComp(0, 1, 0);
    DestroyCurrentSceneObjects();
}

void MbvCore_ScnArea::update() {
    FrameWork();
    thePlayerHelm.Frame(eng::input(), eng::time().deltaTime());
}

PlayerHelm* MbvCore_ScnArea::CurrentHelm() {
    if (AppCore::ccvSceneType != SceneType::AREA) return nullptr;
    MbvCore_ScnArea* area = AppCore::crArea.get();
    return area ? &area->thePlayerHelm : nullptr;
}

bool MbvCore_ScnArea::CheckCore() {
    if (!AppCore::isMainSceneLoaded) {
        eng::sceneManager().loadScene("scnMain");
        return false;
    }
    AppCore::crArea = this;
    AppCore::ccvSceneType = SceneType::AREA;
    AppCore::ccvScaleRatio = 2.0f;

    AppCore::scrGeneral = gameObject().addComponent<MbvGeneral>();

    AppCore::ccvSecond = AppCore::thePC_ScnArea->GetLastSecond();
    torg.coTick = AppCore::ccvSecond;
    torg.isEnable = true;

    eng::Scene& scene = gameObject().scene();
    eng::GameObject* goGen = scene.createObject("goObjectGenerator");
    auto* gen = goGen->addComponent<MbvObjectGenerator>();
    AppCore::scrObjectGenerator = gen;
    gen->InitComp();

    // Whatever shows the area (the interface, the camera rig) gets ready before the world is
    // built, so that it sees every unit the reset adds.
    AreaEvents::Publish([](AreaObserver& o) { o.OnAreaStarting(); });

    CreateSceneObjectsTree();
    AppCore::ResetServices_ForArea();

    // The player's price panel, the two minimaps and the goal card.
    AreaEvents::Publish([](AreaObserver& o) { o.OnAreaStarted(); });
    AppCore::thePC_ScnArea->Set_Pref_AreaStart();
    AppCore::thePC_ScnArea->ccvAreasOpened += 1;

    auto* area = AppCore::thePC_ScnArea;
    const int districtId = area->theDistrict ? area->theDistrict->ccvDistrictId : 0;
    AppCore::thePC_Analytic->SendEvent(
        "AreaOpened", {{"DistrictId", std::to_string(districtId)},
                       {"IsLoadFromPlayerPrefs", area->ccvIsLoadFromPlayerPrefs ? "1" : "0"},
                       {"Version", AppCore::ccvVersion}});
    return true;
}

// The area's share of the per-second dispatch, in its one written order (after the AI pass and
// the scene-information panel of MbvBaseScene::tickSecond). A service that acts each game second
// gets its line here; its start-up and reset places are its row in AppCoreServices.def.
void MbvCore_ScnArea::timerCheck_Scene() {
    auto sec = [](ServiceBase* s) {
        AppCore::Trace("Second", s->serviceName());
        s->timerCheck_OneSec();
    };
    sec(AppCore::thePC_Ground);
    AppCore::Trace("Second", "MbvUi_ScnArea.Refresh_MiniMaps");
    AreaEvents::Publish([](AreaObserver& o) { o.OnMapsSecond(); });
    sec(AppCore::thePC_Ammos);
    sec(AppCore::thePC_MatchEnergy);
    sec(AppCore::thePC_GiftEvents);
    sec(AppCore::thePC_Advisor);
    sec(AppCore::thePC_RoadSigns);
    sec(AppCore::thePC_Envs);
    sec(AppCore::thePC_Revive);
    sec(AppCore::thePC_Patrol);
    sec(AppCore::thePC_Portal);
    sec(AppCore::thePC_Units);
    AppCore::Trace("Second", "PrsCore_ScnArea.Check_AutoSave");
    AppCore::thePC_ScnArea->Check_AutoSave();
    sec(AppCore::thePC_ScnArea);
    sec(AppCore::thePC_Analytic);
}

void MbvCore_ScnArea::DestroyCurrentSceneObjects() {
    // Looks up one object by name; without a goTemp nothing is destroyed.
    if (eng::GameObject* temp = gameObject().scene().find("goTemp"))
        gameObject().scene().destroy(temp);
}

}  // namespace ih
