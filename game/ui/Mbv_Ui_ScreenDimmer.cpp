#include "game/ui/Mbv_Ui_ScreenDimmer.h"

#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/Mbv_Ui_DialogFit.h"

namespace ih {

namespace {

// The laid-out size of the canvas the object sits on; zero before the canvas's first layout.
glm::vec2 LaidOutCanvasSize(const eng::GameObject& prmObj) {
    if (const eng::Canvas* c = eng::Canvas::of(prmObj))
        if (const eng::RectTransform* rt = eng::RectTransform::of(c->gameObject()))
            if (rt->size().x > 0.0f && rt->size().y > 0.0f) return rt->size();
    return glm::vec2(0.0f);
}

}  // namespace

glm::vec2 Mbv_Ui_ScreenDimmer::CanvasSize(const eng::GameObject& prmObj) {
    const glm::vec2 size = LaidOutCanvasSize(prmObj);
    return size.x > 0.0f ? size : glm::vec2(1280.0f, 720.0f);
}

float Mbv_Ui_ScreenDimmer::ScreenScale(const eng::GameObject& prmObj) {
    const eng::Canvas* c = eng::Canvas::of(prmObj);
    if (!c) return 1.0f;
    const eng::Device& d = eng::device();
    return c->scaleFactorFor(
        {static_cast<float>(d.screenWidth()), static_cast<float>(d.screenHeight())});
}

void Mbv_Ui_ScreenDimmer::update() {
    Fit();
}

void Mbv_Ui_ScreenDimmer::Fit() {
    const glm::vec2 canvas = LaidOutCanvasSize(gameObject());
    if (canvas.x <= 0.0f) return;  // not laid out yet: the size it was made with stands
    // Inside a dialog scaled down to fit a narrow canvas, the panel is as much larger.
    const float scale = Mbv_Ui_DialogFit::ParentScale(gameObject());
    if (eng::RectTransform* rt = eng::RectTransform::of(gameObject()))
        if (const glm::vec2 size = (canvas + vecMargin) / scale; rt->sizeDelta() != size)
            rt->setSizeDelta(size);
}

}  // namespace ih
