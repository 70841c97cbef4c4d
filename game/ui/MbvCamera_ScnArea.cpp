#include "game/ui/MbvCamera_ScnArea.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_Market.h"
#include "game/ui/MiniMaps.h"
#include "game/world/PrsCore_Ground.h"

namespace ih {

namespace {

// The keys of the five fire buttons, checked in this order: J, K, L as ever, U and I for the two
// howitzers, and the number keys 1 to 5 in button order. A controller's X, A, B, Y and shoulders
// arrive as J, K, L, U and I.
struct FireKey {
    eng::Key key;
    int fireIndex;
};
constexpr FireKey kFireKeys[] = {
    {eng::Key::J, 2},    {eng::Key::K, 1},    {eng::Key::L, 3},    {eng::Key::U, 4},
    {eng::Key::I, 5},    {eng::Key::Num1, 1}, {eng::Key::Num2, 2}, {eng::Key::Num3, 3},
    {eng::Key::Num4, 4}, {eng::Key::Num5, 5},
};

}  // namespace

void MbvCamera_ScnArea::InitComp() {
    if (eng::GameObject* cam = gameObject().findChild("Main Camera")) theCamera = cam;
    theLight = gameObject().scene().find("Directional Light");
}

void MbvCamera_ScnArea::OnAreaStarting() {
    InitComp();
    AppCore::theCamera = CameraObject();
}

eng::GameObject* MbvCamera_ScnArea::CameraObject() {
    if (eng::GameObject* cam = theCamera.get()) return cam;
    return &gameObject();
}

void MbvCamera_ScnArea::update() {
    // A focused vehicle that goes without a FocusToFree would take the rig with it.
    if (eng::GameObject* p = gameObject().parent(); p && p->isDestroying()) {
        gameObject().setParent(nullptr, true);
        goFocused.reset();
    }
    Check_KeyDown();
    Check_CamRefObjects();
    Check_CamIcon();
    Check_Helm();
}

void MbvCamera_ScnArea::Check_KeyDown() {
    // The helm keys and the stick are the player's helm's (MbvCore_ScnArea::update).
    const eng::Input& in = eng::input();
    MbvCore_ScnArea* area = AppCore::crArea.get();
    MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr;
    const bool isPadBack = in.getKeyDownBy(eng::GamepadKeys::kEast, eng::InputSource::Gamepad);
    // A B that closed the market or the big minimap fires nothing until it is let go.
    if (!in.getKey(eng::GamepadKeys::kEast)) isPadBackHeld = false;
    // The open market takes the controller's B to close; nothing fires under it.
    if (ui && ui->isMarketShown()) {
        if (isPadBack)
            if (Mbv_Ui_Market* market = ui->scr_Ui_Market.get()) {
                market->HideComp();
                isPadBackHeld = true;
            }
        return;
    }
    // The controller's B closes the open big minimap first.
    if (isPadBack && ui && ui->Close_MiniMap_Big()) isPadBackHeld = true;
    // A key pressed fires (a press too early for the gun waits for its interval); a key held
    // after its press is a hold renewed every frame, so its gun fires again at its interval and
    // nothing is left waiting once it is let go.
    for (const FireKey& k : kFireKeys) {
        if (!in.getKey(k.key)) continue;
        if (k.key == eng::GamepadKeys::kEast && isPadBackHeld) continue;
        if (in.getKeyDown(k.key))
            FireKey_PlayerFire(k.fireIndex);
        else
            FireKey_PlayerHold(k.fireIndex);
    }
    // Escape itself (the phone's back key, the controller's start button) is the interface's
    // menu navigator's (Mbv_Ui_MenuNavigator): it closes the market, a dialog or the big
    // minimap, or toggles the main menu.
}

void MbvCamera_ScnArea::FireKey_PlayerFire(int prmFireIndex) {
    if (MbvCore_ScnArea* area = AppCore::crArea.get())
        if (MbvUi_ScnArea* ui = area->theUi.get()) ui->FireAmmo_PlayerFire(prmFireIndex);
}

void MbvCamera_ScnArea::FireKey_PlayerHold(int prmFireIndex) {
    if (MbvCore_ScnArea* area = AppCore::crArea.get())
        if (MbvUi_ScnArea* ui = area->theUi.get()) ui->HoldAmmo_PlayerFire(prmFireIndex);
}

void MbvCamera_ScnArea::Check_CamRefObjects() {
    // The ground's far ring, which keeps its hole under the camera.
    eng::GameObject* corners =
        AppCore::thePC_Ground ? AppCore::thePC_Ground->goBasementCorners.get() : nullptr;
    if (!corners) return;
    eng::Transform& t = corners->transform();
    const glm::vec3 cam = CameraObject()->transform().position();
    t.setLocalPosition({cam.x, t.localPosition().y, cam.z});
}

void MbvCamera_ScnArea::Check_CamIcon() {
    const User* user = AppCore::theUser;
    eng::GameObject* vehicle = goFocused.get();
    if (user && user->isFocused() && vehicle)
        vecCamIconPos = vehicle->transform().position();
    else
        vecCamIconPos = transform().position();
    MiniMaps::Each([this](Mbv_Ui_MiniMap& m) { m.Refresh_CameraIcon(vecCamIconPos); });
}

void MbvCamera_ScnArea::Check_Helm() {
    const MbvCore_ScnArea* area = AppCore::crArea.get();
    const User* user = AppCore::theUser;
    if (!area || !user || user->ccvPlayerMoveMode != PlayerMoveMode::FREE_MOVE) return;
    // The free camera flies by what this frame's input gave the helm.
    const glm::vec2 h = area->thePlayerHelm.FrameDeflection();
    const float dt = eng::time().deltaTime();
    if (h.x != 0.0f) transform().rotate({0.0f, h.x * 0.4f * dt, 0.0f});
    if (h.y != 0.0f) transform().translate({0.0f, 0.0f, h.y * 0.025f * dt}, eng::Space::Self);
}

void MbvCamera_ScnArea::FocusToVehicle(eng::GameObject* goUnit) {
    if (!goUnit) return;
    goFocused = goUnit;
    PlacedInArea();
    gameObject().setParent(goUnit, false);
    transform().setLocalPosition(kVehicleMount);
    transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void MbvCamera_ScnArea::FocusToFree() {
    goFocused.reset();
    PlacedInArea();
    gameObject().setParent(nullptr, true);
    transform().setPosition({0.0f, 2.0f, -2.6f});
}

void MbvCamera_ScnArea::PlacedInArea() {
    isFocused = true;
    if (MbvCore_ScnArea* area = AppCore::crArea.get()) area->isCamRigPlaced = true;
}

}  // namespace ih
