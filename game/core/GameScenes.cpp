#include "game/core/GameScenes.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvCore_ScnMain.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/ui/MbvUi_ScnArea.h"

namespace ih {

void RegisterGameScenes() {
    eng::SceneManager& sm = eng::sceneManager();
    sm.registerScene("scnMain", [](eng::Scene& s) {
        s.createObject("goCore")->addComponent<MbvCore_ScnMain>();
    });
    sm.registerScene("scnArea", [](eng::Scene& s) {
        s.createObject("goCore")->addComponent<MbvCore_ScnArea>();
        s.createObject("cvsUi")->addComponent<MbvUi_ScnArea>();
        s.createObject("goCamera")->addComponent<MbvCamera_ScnArea>();
    });
}

void StartGame() {
    AppCore::Reset();
    RegisterGameScenes();
    eng::sceneManager().loadSceneNow("scnMain");
}

}  // namespace ih
