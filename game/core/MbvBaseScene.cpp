/*
 * Turns frames into game seconds and runs the work due once a second. A core calls FrameWork per
 * frame; when torg reports a tick, tickSecond runs the AI check, publishes the frame rate, gives
 * an area scene its DispatchScene turn and then sends the analytics. The frame counters are shared
 * between the two and restart at each dispatch. CreateSceneObjectsTree stands apart and builds the
 * empty parent objects.
 */
#include "game/core/MbvBaseScene.h"

#include <cmath>
#include <string>

#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/MbvGeneral.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/races/PrsCore_Ai.h"
#include "game/rules/GameEnums.h"
#include "game/services/PrsCore_Analytic.h"

namespace ih {

void MbvBaseScene::start() {
    if (CheckCore()) torg.InitComp(0, 1, 0);
}

void MbvBaseScene::FrameWork() {
    // The tick comes first, so the frame that triggers a dispatch is counted towards the next
    // second's frame rate.
    calcSecond();
    ccvFpsTime += eng::time().deltaTime();
    ccvFpsCount += 1;
}

void MbvBaseScene::calcSecond() {
    if (torg.UpdateTick()) {
        tickSecond();
        // Set after tickSecond, so during the dispatch ccvSecond still holds its value from before
        // this tick.
        AppCore::ccvSecond = torg.coTick;
    }
}

void MbvBaseScene::tickSecond() {
    AppCore::Trace("Second", "PrsCore_Ai");
    AppCore::thePC_Ai->timerCheck_Ai();
    // The scene-information panel.
    const float fps = ccvFpsTime > 0.0f ? static_cast<float>(ccvFpsCount) / ccvFpsTime : 0.0f;
    const int64_t second = AppCore::getSecond();
    // Rounded to the nearest whole number: 59 frames over 1.02 seconds give 57.8, shown as 58.
    const int fpsShown = static_cast<int>(std::lround(fps));
    AreaEvents::Publish([=](AreaObserver& o) { o.OnSceneSecond(second, fpsShown); });
    if (AppCore::ccvSceneType == SceneType::AREA) DispatchScene();

    ccvSceneSecond += 1;
    ccvFpsTime = 0.0f;
    ccvFpsCount = 0;

    auto* area = AppCore::thePC_ScnArea;
    const int districtId = area->theDistrict ? area->theDistrict->ccvDistrictId : 0;
    if (ccvSceneSecond == 5) {
        AppCore::thePC_Analytic->SendRequestLog("SceneStart",
                                                "ccvDistrictId:" + std::to_string(districtId));
    }
    // The first of these goes out at scene second 60, the next at 120.
    if (ccvSceneSecond >= 11 && ccvSceneSecond % 60 == 0) {
        auto* prefs = AppCore::thePC_PlayerPrefs;
        auto count = [&](PrefKeyInt key) {
            const PrefItemInt* item = prefs->Get_PreItemInt(key);
            // A counter the store does not hold is reported as 0.
            return std::to_string(item ? item->curValue : 0);
        };
        AppCore::thePC_Analytic->SendRequestLog(
            "EachMinute", "Dist:" + std::to_string(districtId) +
                              "|Sec:" + std::to_string(ccvSceneSecond) +
                              "|DU:" + count(PlayerPrefKey::STATVCntDestroyUnit) +
                              "|DH:" + count(PlayerPrefKey::STATVCntDestroyHive01) +
                              "|DE:" + count(PlayerPrefKey::STATVCntDestroyEnergy01));
    }
}

void MbvBaseScene::CreateSceneObjectsTree() {
    MbvGeneral* gen = AppCore::scrGeneral.get();
    auto make = [&](const char* name, eng::GameObject* parent) {
        eng::GameObject* go =
            gen ? gen->Instantiate_By_TemplatePath("Prefabs/General/goEmpty", glm::vec3(0.0f),
                                                   glm::quat(1, 0, 0, 0), parent)
                : nullptr;
        // The empty template is just an empty object: without the asset folder, make one.
        if (!go) go = gameObject().scene().createObject(name, parent);
        go->setName(name);
        return eng::Weak<eng::GameObject>(go);
    };
    // genoAll has to be made first, because the other roots take it as their parent.
    genoAll = make("genoAll", nullptr);
    genoRealm = make("genoRealm", genoAll.get());
    genoUnits = make("genoUnits", genoAll.get());
    genoShadows = make("genoShadows", genoAll.get());
    genoEffects = make("genoEffects", genoAll.get());
    genoAmmos = make("genoAmmos", genoAll.get());
    genoAdvisors = make("genoAdvisors", genoAll.get());
}

}  // namespace ih
