/*
 * Turns pointer drags that start on the left half of the screen into offsets for the player's
 * helm, and draws the ball where that helm stands. InitComp builds the images and routes the
 * pointer events; the begin handler stores a start point in screen pixels, the drag handler
 * measures from it, and the end handler releases the helm. The deflection itself lives in the
 * PlayerHelm, fetched anew on each call, so the ball is placed from the helm's value and not from
 * the pointer.
 */
#include "game/ui/Mbv_Ui_Helm.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_receiver.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PlayerHelm.h"
#include "game/rules/GameEnums.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {

// The helm follows the touches on a phone, and in a browser while a finger is down (a browser
// may have a touch screen, a mouse or both); the mouse elsewhere.
bool IsPhonePlatform() {
    const std::string p = eng::device().platformName();
    return p == "Android" || p == "IPhonePlayer" ||
           (p == "WebGLPlayer" && eng::input().touchCount() > 0);
}

// In screen pixels, the same unit as the pointer positions compared with it. The float division
// keeps the half pixel of an odd width: 1125 gives 562.5.
float HalfScreen() {
    return static_cast<float>(eng::device().screenWidth()) / 2.0f;
}

}  // namespace

// Call it once per panel, as each call generates the images and adds the three handlers again.
// Only the ball is kept in a member, because it alone is moved later.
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
    // The handlers are held by the receiver, which may outlive this component, so they capture a
    // weak reference and drop the event once the component is gone.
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

// Falls back to 1 without a canvas or with a scale of zero or less, so OnDragDelegate can divide
// by the result.
float Mbv_Ui_Helm::CanvasScale() const {
    const eng::Canvas* c = eng::Canvas::of(gameObject());
    const float s = c ? c->scaleFactor() : 1.0f;
    return s > 0.0f ? s : 1.0f;
}

void Mbv_Ui_Helm::update() {
    RefreshBallPos();
}

void Mbv_Ui_Helm::OnBeginDragDelegate(const eng::PointerEventData& data) {
    PlayerHelm* helm = MbvCore_ScnArea::CurrentHelm();
    // A drag already under way keeps its start point: a second finger must not move the origin
    // under the first.
    if (!helm || data.position.x >= HalfScreen() || helm->isTouchDragging()) return;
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
    helm->BeginDrag();
}

// An early return leaves the helm at its last offset, while a held key still reaches Drag, with a
// zero offset.
void Mbv_Ui_Helm::OnDragDelegate() {
    PlayerHelm* helm = MbvCore_ScnArea::CurrentHelm();
    if (!helm) return;
    glm::vec2 dif(0.0f);
    // A key or a stick held wins over the pointer.
    if (!helm->HasKeyDeflection()) {
        const eng::Input& in = eng::input();
        glm::vec2 pointer;
        if (IsPhonePlatform()) {
            const auto& ts = in.touches();
            // Other fingers may be down on the right half, so the touch is chosen by its position
            // and not by its index.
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
        // With a start at x 200, a pointer at x 260 and a scale of 2, the offset is 30 units.
        dif = {(pointer.x - ccvStartX) / s, (pointer.y - ccvStartY) / s};
    }
    helm->Drag(dif);
    // Redrawn at once, without waiting for the next update.
    RefreshBallPos();
}

void Mbv_Ui_Helm::OnEndDragDelegate() {
    if (PlayerHelm* helm = MbvCore_ScnArea::CurrentHelm()) helm->EndDrag();
    RefreshBallPos();
}

void Mbv_Ui_Helm::RefreshBallPos() {
    const PlayerHelm* helm = MbvCore_ScnArea::CurrentHelm();
    // Without a helm the ball goes to its rest position, the same as for a zero deflection.
    const glm::vec2 ball = helm ? helm->Ball() : glm::vec2(0.0f);
    if (eng::Image* img = imgBall.get()) {
        eng::Transform& t = img->transform();
        // Both axes are shifted by -50, so a deflection of (30, -20) puts the ball at (-20, -70).
        // The depth is left as it was.
        t.setLocalPosition({ball.x - 50.0f, ball.y - 50.0f, t.localPosition().z});
    }
}

}  // namespace ih
