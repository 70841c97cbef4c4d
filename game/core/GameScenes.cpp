#include "game/core/GameScenes.h"

#include "engine/render/camera.h"
#include "engine/resources/template_registration.h"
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
        auto* core = s.createObject("goCore")->addComponent<MbvCore_ScnArea>();
        core->theUi = s.createObject("cvsUi")->addComponent<MbvUi_ScnArea>();
        eng::GameObject* rig = s.createObject("goCamera");
        core->theCamera = rig->addComponent<MbvCamera_ScnArea>();
        eng::GameObject* cam = s.createObject("Main Camera", rig);
        // The sky is the fog's colour, so the far ground fades into it without a seam.
        cam->addComponent<eng::Camera>()->backgroundColor =
            glm::vec4(eng::renderSettings().fogColor, 1.0f);
        // The sun: from high up, a little from the south-west, so faces read apart.
        eng::GameObject* sun = s.createObject("Directional Light");
        sun->transform().setEulerAngles({50.0f, 30.0f, 0.0f});
        sun->addComponent<eng::Light>();
    });
}

void StartGame(const GameStart& prmStart) {
    eng::installResourceTemplates();
    AppCore::Reset(prmStart);
    RegisterGameScenes();
    eng::sceneManager().loadSceneNow("scnMain");
}

}  // namespace ih
