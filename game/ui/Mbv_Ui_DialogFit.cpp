#include "game/ui/Mbv_Ui_DialogFit.h"

#include <algorithm>
#include <vector>

#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/ui/Mbv_Ui_ScreenDimmer.h"

namespace ih {

namespace {

// Canvas pixels left free on each side of a dialog scaled down to fit.
constexpr float kMargin = 10.0f;

}  // namespace

float Mbv_Ui_DialogFit::ScaleFor(float prmCanvasWidth, float prmDialogWidth) {
    if (prmDialogWidth <= 0.0f || prmDialogWidth + 2.0f * kMargin <= prmCanvasWidth) return 1.0f;
    const float s = (prmCanvasWidth - 2.0f * kMargin) / prmDialogWidth;
    return s > 0.05f ? s : 0.05f;
}

float Mbv_Ui_DialogFit::ParentScale(const eng::GameObject& prmObj) {
    const eng::Canvas* canvas = eng::Canvas::of(prmObj);
    float s = 1.0f;
    for (const eng::GameObject* p = prmObj.parent(); p && (!canvas || p != &canvas->gameObject());
         p = p->parent())
        s *= p->transform().localScale().x;
    return s;
}

void Mbv_Ui_DialogFit::update() {
    Fit();
}

float Mbv_Ui_DialogFit::PhoneScaleFor(glm::vec2 prmCanvas, glm::vec2 prmDialog) {
    if (prmDialog.x <= 0.0f || prmDialog.y <= 0.0f) return 1.0f;
    const float s = std::min((prmCanvas.x - 2.0f * kMargin) / prmDialog.x,
                             (prmCanvas.y - 2.0f * kMargin) / prmDialog.y);
    return std::max(s, ScaleFor(prmCanvas.x, prmDialog.x));
}

void Mbv_Ui_DialogFit::Fit() {
    const eng::RectTransform* rt = eng::RectTransform::of(gameObject());
    if (!rt) return;
    float s = 1.0f;
    if (eng::UiSystem::minimumPressPixels() > 0.0f) {
        // The canvas this frame's layout gives the screen (a run without a window lays it
        // out only when it looks at it).
        const eng::Device& d = eng::device();
        const glm::vec2 screen(static_cast<float>(d.screenWidth()),
                               static_cast<float>(d.screenHeight()));
        const float scale = Mbv_Ui_ScreenDimmer::ScreenScale(gameObject());
        s = PhoneScaleFor(screen / (scale > 0.0f ? scale : 1.0f), rt->sizeDelta());
    } else if (!isPhoneOnly) {
        s = ScaleFor(Mbv_Ui_ScreenDimmer::CanvasSize(gameObject()).x, rt->sizeDelta().x);
    }
    std::vector<eng::Text*> texts;
    if (s != ccvScale || s != 1.0f) gameObject().getComponentsInChildren(texts);
    if (s != ccvScale) {
        ccvScale = s;
        gameObject().transform().setLocalScale({s, s, 1.0f});
        std::vector<Mbv_Ui_ScreenDimmer*> dimmers;
        gameObject().getComponentsInChildren(dimmers);
        for (Mbv_Ui_ScreenDimmer* d : dimmers) d->Fit();
    }
    if (texts.empty()) return;
    // Words made since the last frame (an option rebuilt at a showing) are at their laid-out
    // size; words already scaled keep the size they were made with.
    std::unordered_map<const eng::Text*, FontSize> sizes;
    for (eng::Text* t : texts) {
        const auto known = dictFontSizes.find(t);
        const bool scaled = known != dictFontSizes.end() && known->second.shown == t->fontSize;
        const float laidOut = scaled ? known->second.laidOut : t->fontSize;
        t->fontSize = laidOut * s;
        sizes[t] = {laidOut, t->fontSize};
    }
    dictFontSizes = s != 1.0f ? std::move(sizes) : decltype(sizes){};
}

}  // namespace ih
