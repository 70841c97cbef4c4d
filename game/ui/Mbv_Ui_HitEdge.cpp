/*
 * Keeps one full-screen image under the canvas "cvsUi" and fades it after each hit. Flash finds or
 * creates the object and sets its strength to full; update lowers the strength with game time and
 * switches the object off at zero, ready for the next Flash.
 */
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
        // Anchors in opposite corners with a zero size delta stretch the image over the whole
        // canvas.
        rt->setAnchorMin({0, 0});
        rt->setAnchorMax({1, 1});
        rt->setSizeDelta({0, 0});
        auto* img = go->addComponent<eng::Image>();
        img->sprite = std::string(paths::kHitEdge);
        img->raycastTarget = false;
        go->addComponent<Mbv_Ui_HitEdge>();
    }
    go->setAsLastSibling();
    go->setActive(true);
    if (auto* edge = go->getComponent<Mbv_Ui_HitEdge>()) {
        edge->ccvStrength = 1.0f;
        // Applies the new alpha at once instead of leaving the faded one until the next update.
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
