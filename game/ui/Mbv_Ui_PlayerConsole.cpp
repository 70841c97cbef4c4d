/*
 * Builds the five fire buttons and stands between them, the player's ammunition record and the
 * guns of a vehicle. Counts are not stored here: InitCounts() and AddToCount() write to the
 * record, and ShowSlot() makes a button read its slot again. FocusToVehicle() hands each button
 * its gun, so InitComp() has to run before it, or there are no buttons to bind.
 */
#include "game/ui/Mbv_Ui_PlayerConsole.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_PlayerFire.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {

// A count gained floats up from above the button.
constexpr float kSparkleScale = 1.5f;
constexpr glm::vec2 kSparkleStart{0.0f, 170.0f};
constexpr float kSparkleTravelY = -70.0f;
constexpr float kSparkleSpeed = 250.0f;

// The kinds whose button may be hidden by its count.
bool isHowitzer(int prmAmmoKind) {
    return prmAmmoKind == AmmoKind::MISSILE_04 || prmAmmoKind == AmmoKind::MISSILE_05;
}

// Looked up on each call and not kept, since the record lives inside the user. Without a user,
// writes are dropped.
PlayerAmmo* playerAmmo() {
    return AppCore::theUser ? &AppCore::theUser->thePlayerAmmo : nullptr;
}

}  // namespace

void Mbv_Ui_PlayerConsole::InitComp() {
    // With a width of 110, slots 1 and 2 get x 220 and 360, while slot 3 stays at 80. Slots 4 and
    // 5 repeat the x of slots 3 and 2 at y 250.
    const float w = static_cast<float>(ccvItemWidth);
    scr_Ui_PlayerFire1 = Add_PlayerFire(1, AmmoKind::LASER_01, w + 110, 80);
    scr_Ui_PlayerFire2 = Add_PlayerFire(2, AmmoKind::MISSILE_01, 2 * w + 140, 50);
    scr_Ui_PlayerFire3 = Add_PlayerFire(3, AmmoKind::MISSILE_02, 80, 50);
    scr_Ui_PlayerFire4 = Add_PlayerFire(4, AmmoKind::MISSILE_04, 80, 250);
    scr_Ui_PlayerFire5 = Add_PlayerFire(5, AmmoKind::MISSILE_05, 2 * w + 140, 250);
}

Mbv_Ui_PlayerFire* Mbv_Ui_PlayerConsole::Add_PlayerFire(int prmSlot, int prmAmmoKindId,
                                                        float prmPosX, float prmPosY) {
    // prmPosX counts leftwards from the right edge, so it is negated and 50 is added to the
    // distance: 80 becomes -130.
    eng::GameObject* go = AppCore::thePC_Ui->Gen_Panel(
        &gameObject(), "pnlPlayerFire_" + std::to_string(prmAmmoKindId),
        {-prmPosX - 50.0f, prmPosY}, {100, 100}, glm::vec4(0.0f), {1, 0}, {1, 0}, {0, 0});
    auto* fire = go->addComponent<Mbv_Ui_PlayerFire>();
    // The ammo kind also serves as the button's own id; the slot is passed separately because the
    // record is addressed by slot.
    fire->InitComp(prmAmmoKindId, prmAmmoKindId, prmSlot);
    return fire;
}

// The order is the slot order, which Get_PlayerFire() relies on. An entry is null while its button
// is not built or once it is destroyed, so callers check each one.
std::array<Mbv_Ui_PlayerFire*, 5> Mbv_Ui_PlayerConsole::Buttons() const {
    return {scr_Ui_PlayerFire1.get(), scr_Ui_PlayerFire2.get(), scr_Ui_PlayerFire3.get(),
            scr_Ui_PlayerFire4.get(), scr_Ui_PlayerFire5.get()};
}

Mbv_Ui_PlayerFire* Mbv_Ui_PlayerConsole::Get_PlayerFire(int prmFireIndex) const {
    if (prmFireIndex < 1 || prmFireIndex > 5) return nullptr;
    // Slots start at 1 and the array at 0: button 3 is entry 2.
    return Buttons()[static_cast<size_t>(prmFireIndex - 1)];
}

void Mbv_Ui_PlayerConsole::InitCounts(const PlayerAmmoStatus& prmPlayerAmmoStatus) {
    if (PlayerAmmo* ammo = playerAmmo()) ammo->InitCounts(prmPlayerAmmoStatus);
}

PlayerAmmoStatus Mbv_Ui_PlayerConsole::Get_PlayerAmmoStatus() const {
    const PlayerAmmo* ammo = playerAmmo();
    // Without a user the result is a default-constructed status.
    return ammo ? ammo->Get_PlayerAmmoStatus() : PlayerAmmoStatus();
}

void Mbv_Ui_PlayerConsole::AddToCount(int prmAmmoKind, int prmAddValue) {
    if (PlayerAmmo* ammo = playerAmmo()) ammo->AddToCount(prmAmmoKind, prmAddValue);
}

void Mbv_Ui_PlayerConsole::ShowSlot(int prmSlot, int prmAdded) {
    Mbv_Ui_PlayerFire* f = Get_PlayerFire(prmSlot);
    if (!f) return;
    // Must come before the visibility check, which goes by the count that ShowCount() has just
    // stored in the button.
    f->ShowCount();
    if (isHowitzer(f->ccvAmmoKindId)) CheckPlayerFireVisByCount(f);
    // A change with nothing added is only a redraw, and slot 1 gets no sparkle at all.
    if (prmAdded == 0 || prmSlot == 1) return;
    // Area and its interface may both be absent; the count has been updated by then and just the
    // sparkle is left out.
    MbvCore_ScnArea* area = AppCore::crArea.get();
    if (MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr)
        ui->Add_SparkleEarnValue(&f->gameObject(), kSparkleScale, SparkleEarnValueType::AMMO,
                                 f->ccvAmmoKindId, prmAdded, kSparkleStart, 0.0f, kSparkleTravelY,
                                 kSparkleSpeed);
}

// A null unit, or one without an MbvVehicle, releases the gun of each button. The button stays on
// screen, but ReadyVehicle() refuses to fire without a gun.
void Mbv_Ui_PlayerConsole::FocusToVehicle(eng::GameObject* goUnit) {
    MbvVehicle* vehicle = goUnit ? goUnit->getComponent<MbvVehicle>() : nullptr;
    const auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        Mbv_Ui_PlayerFire* f = buttons[i];
        if (!f) continue;
        // The gun the player's record bound to the button's slot.
        MbvGun* gun = vehicle ? vehicle->GetGun_By_AmmoKind(f->ccvAmmoKindId,
                                                            PlayerAmmo::Get_GunIndex(f->ccvSlot))
                              : nullptr;
        if (gun) {
            MatchGunWitPlayerFire(f, gun);
        } else {
            f->scrGun.reset();
        }
    }
}

void Mbv_Ui_PlayerConsole::MatchGunWitPlayerFire(Mbv_Ui_PlayerFire* scr_Ui_PlayerFire,
                                                 MbvGun* scrGun) {
    if (!scr_Ui_PlayerFire || !scrGun) return;
    scr_Ui_PlayerFire->scrGun = scrGun;
    // Run at once so that the newly bound gun's cover takes the tint for the current ammunition,
    // without waiting for the next change of count.
    scr_Ui_PlayerFire->CheckCount();
}

void Mbv_Ui_PlayerConsole::CheckPlayerFireVisByCount(Mbv_Ui_PlayerFire* scr_Ui_PlayerFire) {
    if (scr_Ui_PlayerFire) scr_Ui_PlayerFire->CheckPlayerFireVisByCount();
}

}  // namespace ih
