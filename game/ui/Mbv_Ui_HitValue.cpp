/*
 * Floats a damage number over a unit and removes it when its time is up. Show creates the text and
 * attaches the label to it; from then on update feeds game time to Step, which ages, follows,
 * projects and fades. The unit is held weakly and its last point is kept in world space, so the
 * number stays in place if the unit disappears first.
 */
#include "game/ui/Mbv_Ui_HitValue.h"

#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiNumbers.h"
#include "game/units/MbvUnit.h"

namespace ih {

namespace {

// The alpha here is the ceiling that the fade in Step scales down.
constexpr glm::vec4 kColour{1.0f, 0.82f, 0.25f, 1.0f};
constexpr float kFontSize = 24.0f;
// Above the unit's aim point, so that the number stands clear of it.
constexpr float kAbove = 1.5f;

}  // namespace

Mbv_Ui_HitValue* Mbv_Ui_HitValue::Show(eng::GameObject& goCanvas, MbvUnit& prmUnit, int prmDamage) {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    if (!ui) return nullptr;
    eng::Text* text = ui->Gen_Text(&goCanvas, kName, {0, 0}, {120, 40}, kColour, {0, 0}, {0, 0},
                                   {0.5f, 0.0f}, ui->fntTahomaBold, kFontSize,
                                   eng::TextAlign::MiddleCenter, "-" + UiNumbers::Whole(prmDamage));
    if (!text) return nullptr;
    eng::GameObject& go = text->gameObject();
    // Under every panel, as the world it belongs to.
    go.setAsFirstSibling();
    // The label sits on the text's own object, so destroying that object at the end of its life
    // removes both.
    auto* label = go.addComponent<Mbv_Ui_HitValue>();
    label->txtValue = text;
    label->goUnit = &prmUnit.gameObject();
    label->vecWorldPos =
        prmUnit.transform().position() + glm::vec3(0.0f, prmUnit.ccvTargetYUp + kAbove, 0.0f);
    // A step of zero length places the label straight away without using up any of its life.
    label->Step(0.0f);
    return label;
}

void Mbv_Ui_HitValue::update() {
    Step(eng::time().deltaTime());
}

void Mbv_Ui_HitValue::Step(float prmDt) {
    // Destruction may not take effect at once, so a label already on its way out must not be aged
    // or destroyed again.
    if (gameObject().isDestroying()) return;
    ccvAge += prmDt;
    if (ccvAge >= kLifeSeconds) {
        gameObject().scene().destroy(&gameObject());
        return;
    }
    if (const eng::GameObject* unit = goUnit.get(); unit && !unit->isDestroying())
        if (const MbvUnit* u = unit->getComponent<MbvUnit>())
            vecWorldPos =
                unit->transform().position() + glm::vec3(0.0f, u->ccvTargetYUp + kAbove, 0.0f);
    eng::Text* text = txtValue.get();
    eng::RectTransform* rt = eng::RectTransform::of(gameObject());
    const eng::Camera* cam = eng::Camera::main();
    const eng::GameObject* canvas = gameObject().parent();
    const eng::RectTransform* canvasRt = canvas ? eng::RectTransform::of(*canvas) : nullptr;
    // Ageing has been done above, so a label that cannot be placed still expires on time.
    if (!text || !rt || !cam || !canvasRt) return;
    const glm::vec2 size = canvasRt->size();
    // A canvas without height would divide by zero, so 16:9 stands in.
    const float aspect = size.y > 0.0f ? size.x / size.y : 16.0f / 9.0f;
    const glm::vec3 at = cam->worldToViewportPoint(vecWorldPos, aspect);
    // Behind the camera nothing is shown.
    text->setEnabled(at.z > 0.0f);
    // Viewport coordinates run from 0 to 1 across the view, as anchors do across the parent.
    // Setting both anchors to the same point pins the label there at any canvas size.
    const glm::vec2 anchor(at.x, at.y);
    rt->setAnchorMin(anchor);
    rt->setAnchorMax(anchor);
    // At 0.6 s of the 0.8 s life t is 0.75: the label has risen 30 units and its alpha factor is 2
    // - 1.5 = 0.5.
    const float t = ccvAge / kLifeSeconds;
    rt->setAnchoredPosition({0.0f, kRise * t});
    // Full for the first half of its life, then fading out.
    text->color.a = kColour.a * std::clamp(2.0f - 2.0f * t, 0.0f, 1.0f);
}

}  // namespace ih
