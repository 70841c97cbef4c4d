#include "game/ui/Mbv_Ui_Helm.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_receiver.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {

constexpr float kKeySpeed = 120.0f;  // helm units per second while a key is held

// The helm follows the touches on a phone, and in a browser while a finger is down (a browser
// may have a touch screen, a mouse or both); the mouse elsewhere.
bool IsPhonePlatform() {
    const std::string p = eng::device().platformName();
    return p == "Android" || p == "IPhonePlayer" ||
           (p == "WebGLPlayer" && eng::input().touchCount() > 0);
}

float HalfScreen() {
    return static_cast<float>(eng::device().screenWidth()) / 2.0f;
}

}  // namespace

void Mbv_Ui_Helm::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    const glm::vec2 c(0.5f);
    const glm::vec4 white(1.0f);
    ui->Gen_Image(&gameObject(), "imgBack", {0, 0}, {180, 180}, white, c, c, c,
                  UiLookups::Helms_Helm("Helm_Back01"));
    ui->Gen_Image(&gameObject(), "imgArrows", {0, 0}, {140, 140}, white, c, c, c,
                  UiLookups::Helms_Helm("Helm_Arrows01"));
    imgBall = ui->Gen_Image(&gameObject(), "imgBall", {0, 0}, {60, 60}, white, c, c, c,
                            UiLookups::Helms_Helm("Helm_Ball01"));

    auto* rec = gameObject().getComponent<eng::PointerEventReceiver>();
    if (!rec) rec = gameObject().addComponent<eng::PointerEventReceiver>();
    eng::Weak<Mbv_Ui_Helm> self(this);
    rec->add(eng::PointerEventKind::BeginDrag, [self](const eng::PointerEventData& d) {
        if (self) self->OnBeginDragDelegate(d);
    });
    rec->add(eng::PointerEventKind::Drag, [self](const eng::PointerEventData&) {
        if (self) self->OnDragDelegate();
    });
    rec->add(eng::PointerEventKind::EndDrag, [self](const eng::PointerEventData&) {
        if (self) self->OnEndDragDelegate();
    });
}

float Mbv_Ui_Helm::CanvasScale() const {
    const eng::Canvas* c = eng::Canvas::of(gameObject());
    const float s = c ? c->scaleFactor() : 1.0f;
    return s > 0.0f ? s : 1.0f;
}

void Mbv_Ui_Helm::ProcessBall_KeyPress(eng::Key prmKey) {
    const float step = kKeySpeed * eng::time().deltaTime();
    if (prmKey == eng::Key::A) ccvKeyX -= step;
    if (prmKey == eng::Key::D) ccvKeyX += step;
    if (prmKey == eng::Key::S) ccvKeyY -= step;
    if (prmKey == eng::Key::W) ccvKeyY += step;
    OnDragDelegate();
}

void Mbv_Ui_Helm::ProcessBall_KeyUp(eng::Key prmKey) {
    if (prmKey == eng::Key::A || prmKey == eng::Key::D) {
        ccvKeyX = 0.0f;
    } else if (prmKey == eng::Key::S || prmKey == eng::Key::W) {
        ccvKeyY = 0.0f;
    } else {
        return;
    }
    OnEndDragDelegate();
}

void Mbv_Ui_Helm::ProcessBall_Stick(glm::vec2 prmStick) {
    ccvKeyX = prmStick.x * ccvDragLimit;
    ccvKeyY = prmStick.y * ccvDragLimit;
    OnDragDelegate();
}

void Mbv_Ui_Helm::ProcessBall_StickReleased() {
    ccvKeyX = 0.0f;
    ccvKeyY = 0.0f;
    OnEndDragDelegate();
}

void Mbv_Ui_Helm::OnBeginDragDelegate(const eng::PointerEventData& data) {
    if (data.position.x >= HalfScreen() || ccvIsProcess) return;
    const eng::Input& in = eng::input();
    if (IsPhonePlatform()) {
        for (const eng::Touch& t : in.touches()) {
            tPos = t.position;
            if (tPos.x < HalfScreen()) {
                ccvStartX = tPos.x;
                ccvStartY = tPos.y;
            }
        }
    } else {
        ccvStartX = in.mousePosition().x;
        ccvStartY = in.mousePosition().y;
    }
    ccvIsProcess = true;
    ccvDifX = 0.0f;
    ccvDifY = 0.0f;
}

void Mbv_Ui_Helm::OnDragDelegate() {
    if (ccvKeyX == 0.0f && ccvKeyY == 0.0f) {
        const eng::Input& in = eng::input();
        glm::vec2 pointer;
        if (IsPhonePlatform()) {
            const auto& ts = in.touches();
            auto it = std::find_if(ts.begin(), ts.end(),
                                   [](const eng::Touch& t) { return t.position.x < HalfScreen(); });
            if (it == ts.end()) return;
            tPos = it->position;
            pointer = tPos;
        } else {
            pointer = in.mousePosition();
            if (pointer.x > HalfScreen()) return;
        }
        // Screen pixels to interface units, so the ball stays under the thumb on any screen.
        const float s = CanvasScale();
        ccvDifX = (pointer.x - ccvStartX) / s;
        ccvDifY = (pointer.y - ccvStartY) / s;
    } else {
        ccvDifX = ccvKeyX;
        ccvDifY = ccvKeyY;
    }
    ccvDifX = std::clamp(ccvDifX, -ccvDragLimit, ccvDragLimit);
    ccvDifY = std::clamp(ccvDifY, -ccvDragLimit, ccvDragLimit);
    RefreshBallPos();
}

void Mbv_Ui_Helm::OnEndDragDelegate() {
    ccvDifX = 0.0f;
    ccvDifY = 0.0f;
    ccvIsProcess = false;
    RefreshBallPos();
}

void Mbv_Ui_Helm::RefreshBallPos() {
    if (eng::Image* ball = imgBall.get()) {
        eng::Transform& t = ball->transform();
        t.setLocalPosition({ccvDifX - 50.0f, ccvDifY - 50.0f, t.localPosition().z});
    }
    if (AppCore::ccvSceneType != SceneType::AREA) return;
    if (MbvCore_ScnArea* area = AppCore::crArea.get())
        if (MbvCamera_ScnArea* cam = area->theCamera.get())
            cam->Helm_Ball_Dragged(ccvDifX, ccvDifY);
}

}  // namespace ih
