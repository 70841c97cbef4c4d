/*
 * Draws one fire button and turns presses into shots. InitComp() stores the kind and slot the
 * other methods work by, so it comes first. update() sends the first frame of a press through
 * Click_Comp() and FireAmmo(), later frames through HoldAmmo(); both pass the checks in
 * ReadyVehicle() before reaching the vehicle. Counts travel the other way: Count_Shot() and
 * Set_Count() change the player's record, and ShowCount() copies it back into the text, icon and
 * gun tint. isHoldFired is shared by update() and the click listener, so that one press is not
 * fired twice.
 */
#include "game/ui/Mbv_Ui_PlayerFire.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/User.h"
#include "game/rules/Lib_Amounts.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Texture.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kDimText{1.0f, 1.0f, 1.0f, 0.6f};
constexpr const char* kGunCover = "mtCover1 (Instance)";
constexpr const char* kGunEmptyTint = "#BC3406";
constexpr const char* kGunLoadedTint = "#656565";

}  // namespace

namespace {

PlayerAmmo* playerAmmo() {
    return AppCore::theUser ? &AppCore::theUser->thePlayerAmmo : nullptr;
}

}  // namespace

void Mbv_Ui_PlayerFire::InitComp(int prmPlayerFireId, int prmAmmoKindId, int prmSlot) {
    // Set before anything is built: getSizeByAmmoKind() reads the kind and ShowCount() reads the
    // slot further down.
    ccvPlayerFireId = prmPlayerFireId;
    ccvAmmoKindId = prmAmmoKindId;
    ccvSlot = prmSlot;
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    ui->Gen_Image(go, "imgBackCount", {0, 45}, {50, 50}, kWhite, kCentre, kCentre, kCentre,
                  Lib_ImagePaths::Get_ImagePath_By_FireButton("FireButton_BackCount"));
    imgBack = ui->Gen_Image(go, "imgBack", {0, 0}, {100, 100}, kWhite, kCentre, kCentre, kCentre,
                            Lib_ImagePaths::Get_ImagePath_By_FireButton("FireButton_Back"));
    // The button picture of the kind; the howitzers have none and show the missile itself.
    std::string icon = Lib_ImagePaths::Get_ImagePath_By_FireButton_AmmoKind(prmAmmoKindId);
    if (icon.empty()) icon = Lib_ImagePaths::Get_ImagePath_By_Ammo_Icon_01(prmAmmoKindId);
    imgIcon = ui->Gen_Image(go, "imgIcon", {0, 0}, getSizeByAmmoKind(), kWhite, kCentre, kCentre,
                            kCentre, icon);
    txtCount = ui->Gen_Text(go, "txtCount", {0, 59}, {40, 30}, kWhite, kCentre, kCentre, kCentre,
                            ui->fntTahomaBold, 16, eng::TextAlign::MiddleCenter, "");
    txtName = Mbv_Ui_LangText::Bind(
        ui->Gen_Text(go, "txtName", {0, -60}, {120, 30}, kDimText, kCentre, kCentre, kCentre,
                     ui->fntTahomaBold, 14, eng::TextAlign::MiddleCenter, ""),
        "AMMO_KIND_NM_" + std::to_string(prmAmmoKindId));
    txtPower = Mbv_Ui_LangText::BindNumber(
        ui->Gen_Text(go, "txtPower", {0, -75}, {120, 30}, kDimText, kCentre, kCentre, kCentre,
                     ui->fntTahomaBold, 14, eng::TextAlign::MiddleCenter, ""),
        Lib_Amounts::Get_Power_By_AmmoKind(prmAmmoKindId), "AMMO_INFO_NM_POWER", " : ");
    // The press area is 130 x 130, wider than the 100 x 100 picture, and nearly transparent with
    // an alpha of 0.01.
    eng::Button* btn =
        ui->Gen_Button(go, "btnFire_" + std::to_string(prmPlayerFireId), {0, 0}, {130, 130},
                       {1.0f, 1.0f, 1.0f, 0.01f}, kCentre, kCentre, kCentre,
                       Lib_ImagePaths::Get_ImagePath_By_FireButton("FireButton_Back"));
    // The listener holds a weak reference, so a click arriving after this component is gone does
    // nothing.
    eng::Weak<Mbv_Ui_PlayerFire> self(this);
    btn->addListener([self] {
        if (!self) return;
        // update() has already fired for this press, so the click only clears the flag. A press
        // too short for update() to notice leaves the flag false and fires here instead.
        if (self->isHoldFired) {
            self->isHoldFired = false;
            return;
        }
        self->Click_Comp();
    });
    btnFire = btn;
    if (Lib_Tools::Get_AmmoType_By_AmmoKind(prmAmmoKindId) == AmmoType::LASER) SetLaserIcon();
    // Last, because it writes to txtCount and to the alpha of imgIcon, which must exist by now.
    ShowCount();
}

void Mbv_Ui_PlayerFire::update() {
    const eng::Button* btn = btnFire.get();
    if (!btn || !btn->isPressed()) {
        // Released, or no button: the next press counts as a new one.
        isHoldFired = false;
        return;
    }
    // The first frame of a press fires as a click would; the frames after it hold.
    if (isHoldFired) {
        HoldAmmo();
        return;
    }
    Click_Comp();
    // Set whether or not a shot was possible. A press begun while the game is paused therefore
    // carries on as a hold once the pause ends, and not as a second click.
    isHoldFired = true;
}

glm::vec2 Mbv_Ui_PlayerFire::getSizeByAmmoKind() const {
    if (ccvAmmoKindId == AmmoKind::MISSILE_04 || ccvAmmoKindId == AmmoKind::MISSILE_05)
        return {85, 85};
    return {75, 75};
}

// The scale is given along the icon's own axes. After the quarter turn about z its y axis lies
// sideways, so the larger factor, 3.4, sets the length across the screen.
void Mbv_Ui_PlayerFire::SetLaserIcon() {
    eng::Image* icon = imgIcon.get();
    if (!icon) return;
    eng::Transform& t = icon->gameObject().transform();
    t.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    t.setLocalScale({1.85f, 3.4f, 1.0f});
}

void Mbv_Ui_PlayerFire::Set_Count(int prmCount) {
    if (PlayerAmmo* ammo = playerAmmo()) ammo->Set_Count(ccvSlot, prmCount);
    // Reads the value back from the record, so the button shows what the record holds and not
    // simply what was asked for.
    ShowCount();
}

void Mbv_Ui_PlayerFire::ShowCount() {
    const PlayerAmmo* ammo = playerAmmo();
    // ccvCount is a copy for display and for the visibility check; the record stays the source.
    // Without a user the button shows 0.
    ccvCount = ammo ? ammo->Get_Count(ccvSlot) : 0;
    ccvMaxCount = ammo ? ammo->Get_MaxCount(ccvSlot) : -1;
    // A count of -1 means no limit and is shown as a sign, not a number.
    if (ccvCount == -1)
        Mbv_Ui_LangText::Bind(txtCount.get(), "", "∞");
    else
        Mbv_Ui_LangText::BindNumber(txtCount.get(), ccvCount);
    CheckCount();
}

// Asks the record directly, not the copied ccvCount. No user means no ammunition.
bool Mbv_Ui_PlayerFire::isAmmoExist() const {
    const PlayerAmmo* ammo = playerAmmo();
    return ammo && ammo->isAmmoExist(ccvSlot);
}

// The icon is updated even with no gun bound; the tint needs both a gun and the texture library.
// Binding a gun later calls this again, which catches up on the tint.
void Mbv_Ui_PlayerFire::CheckCount() {
    const bool exists = isAmmoExist();
    SetIconAmmoExist(exists);
    MbvGun* gun = scrGun.get();
    if (!gun || !AppCore::theLib_Texture) return;
    AppCore::theLib_Texture->Set_Material_Albeo(
        &gun->gameObject(), kGunCover,
        Lib_Tools::GetColorFromHtml(exists ? kGunLoadedTint : kGunEmptyTint), false);
}

void Mbv_Ui_PlayerFire::SetIconAmmoExist(bool prmIsAmmoExist) {
    // Only the alpha changes, so the icon's colour is kept.
    if (eng::Image* icon = imgIcon.get()) icon->color.a = prmIsAmmoExist ? 1.0f : 0.5f;
}

// Goes by the copied count, so ShowCount() has to run first. 0 hides the whole object, while -1
// (no limit) keeps it visible. A hidden button returns when this is called again with a count
// other than 0, as ShowSlot() does for howitzers.
void Mbv_Ui_PlayerFire::CheckPlayerFireVisByCount() {
    gameObject().setActive(ccvCount != 0);
}

void Mbv_Ui_PlayerFire::Click_Comp() {
    FireAmmo();
    if (ccvAmmoKindId == AmmoKind::MISSILE_04 || ccvAmmoKindId == AmmoKind::MISSILE_05)
        CheckPlayerFireVisByCount();
}

// The common gate for a first press and a held one. It returns the vehicle only if the slot has
// ammunition, the game is not paused, the vehicle has health above 0 and a gun is bound; otherwise
// null, and the press has no effect.
MbvVehicle* Mbv_Ui_PlayerFire::ReadyVehicle() const {
    if (!isAmmoExist()) return nullptr;
    // Nothing fires while a dialog holds the game.
    if (AppCore::thePC_GamePauser && AppCore::thePC_GamePauser->IsGamePaused()) return nullptr;
    User* user = AppCore::theUser;
    MbvVehicle* vehicle = user ? user->scrVehicle.get() : nullptr;
    MbvGun* gun = scrGun.get();
    if (!vehicle || vehicle->ccvHealth <= 0 || !gun) return nullptr;
    // Where the gun's missile place is enabled, a missile must be sitting in it. Guns with the
    // place disabled are not held up by this.
    if (gun->bhpPlaceMissile.isEnable && !gun->bhpPlaceMissile.scrAmmo.get()) return nullptr;
    return vehicle;
}

// True means that the press was handed to the vehicle, not that a shot has left the gun.
bool Mbv_Ui_PlayerFire::FireAmmo() {
    MbvVehicle* vehicle = ReadyVehicle();
    if (!vehicle) return false;
    // The gun counts its shots in the player's record; a press held back by its fire interval
    // is counted when it fires.
    vehicle->Player_FireDown(ccvAmmoKindId);
    return true;
}

void Mbv_Ui_PlayerFire::HoldAmmo() {
    // The gate is passed anew on each held frame, so holding stops having effect as soon as the
    // ammunition runs out or the game is paused.
    if (MbvVehicle* vehicle = ReadyVehicle()) vehicle->Player_FireHeld(ccvAmmoKindId);
}

// The order matters: the record counts the shot, ShowCount() copies the new count, and only then
// can the visibility check see it. A howitzer's button disappears once that count is 0; the other
// kinds keep theirs.
void Mbv_Ui_PlayerFire::Count_Shot() {
    if (PlayerAmmo* ammo = playerAmmo()) ammo->Count_Shot(ccvSlot);
    ShowCount();
    if (ccvAmmoKindId == AmmoKind::MISSILE_04 || ccvAmmoKindId == AmmoKind::MISSILE_05)
        CheckPlayerFireVisByCount();
}

}  // namespace ih
