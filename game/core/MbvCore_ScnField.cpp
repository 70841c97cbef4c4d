/*
 * Registers the field scene with AppCore and gives it its scene-wide values, but only after the
 * main scene has been loaded; until then it loads that scene instead.
 */
#include "game/core/MbvCore_ScnField.h"

#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvGeneral.h"
#include "game/rules/GameEnums.h"

namespace ih {

bool MbvCore_ScnField::CheckCore() {
    eng::log::info("Field Awake ccvVersion : " + AppCore::ccvVersion);
    ccvSceneType = SceneType::FIELD;
    ccvScaleRatio = 0.5f;
    // MbvCore_ScnMain::CheckCore sets this flag after AppCore::InitComp.
    if (!AppCore::isMainSceneLoaded) {
        eng::sceneManager().loadScene("scnMain");
        return false;
    }
    AppCore::crField = this;
    AppCore::ccvSceneType = SceneType::FIELD;
    AppCore::ccvSecond = ccvSecond;
    AppCore::ccvScaleRatio = ccvScaleRatio;
    AppCore::scrGeneral = gameObject().addComponent<MbvGeneral>();
    return true;
}

}  // namespace ih
