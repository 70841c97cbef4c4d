#include "game/ui/Mbv_Ui_HitEdge.h"

#include <algorithm>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/rules/data/EffectPaths.h"

namespace ih {

void Mbv_Ui_HitEdge::Flash() {
    eng::GameObject* canvas = eng::currentScene().find("cvsUi");
    if (!canvas) return;
    eng::GameObject* go = canvas->findChild(kName);
    if (!go) {
        go = canvas->scene().createObject(kName, canvas);
        auto* rt = go->addComponent<eng::RectTransform>();
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({1, 1});
        rt->setSizeDelta({0, 0});
        auto* img = go->addComponent<eng::Image>();
        img->sprite = std::string(paths::kHitEdge);
        img->raycastTarget = false;
        go->addComponent<Mbv_Ui_HitEdge>();
    }
    // Beneath every panel: it tints the view of the world, and the cards, amounts, minimap and
    // fire buttons stay readable while the car is under fire. Over the big map, which covers
    // the world and the panels alike, so that a hit is still seen while the map is open.
    const eng::GameObject* bigMap = canvas->findChild(kBigMapName);
    if (bigMap && bigMap->activeSelf())
        go->setAsLastSibling();
    else
        go->setAsFirstSibling();
    go->setActive(true);
    if (auto* edge = go->getComponent<Mbv_Ui_HitEdge>()) {
        edge->ccvStrength = 1.0f;
        edge->update();
    }
}

void Mbv_Ui_HitEdge::update() {
    // A frame of 0.045 seconds takes off 0.045 / 0.45 = 0.1.
    ccvStrength = std::max(0.0f, ccvStrength - eng::time().deltaTime() / kFadeSeconds);
    if (auto* img = gameObject().getComponent<eng::Image>()) img->color.a = ccvStrength;
    if (ccvStrength <= 0.0f) gameObject().setActive(false);
}

}  // namespace ih
