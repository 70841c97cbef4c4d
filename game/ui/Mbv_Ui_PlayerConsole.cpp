#include "game/ui/Mbv_Ui_PlayerConsole.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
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

bool isHowitzer(int prmAmmoKind) {
    return prmAmmoKind == AmmoKind::MISSILE_04 || prmAmmoKind == AmmoKind::MISSILE_05;
}

}  // namespace

void Mbv_Ui_PlayerConsole::InitComp() {
    const float w = static_cast<float>(ccvItemWidth);
    scr_Ui_PlayerFire1 = Add_PlayerFire(AmmoKind::LASER_01, -1, -1, w + 110, 80);
    scr_Ui_PlayerFire2 = Add_PlayerFire(AmmoKind::MISSILE_01, 0, 35, 2 * w + 140, 50);
    scr_Ui_PlayerFire3 = Add_PlayerFire(AmmoKind::MISSILE_02, 0, 12, 80, 50);
    scr_Ui_PlayerFire4 = Add_PlayerFire(AmmoKind::MISSILE_04, -1, -1, 80, 250);
    scr_Ui_PlayerFire5 = Add_PlayerFire(AmmoKind::MISSILE_05, -1, -1, 2 * w + 140, 250);
}

Mbv_Ui_PlayerFire* Mbv_Ui_PlayerConsole::Add_PlayerFire(int prmAmmoKindId, int prmCount,
                                                        int prmMaxCount, float prmPosX,
                                                        float prmPosY) {
    eng::GameObject* go = AppCore::thePC_Ui->Gen_Panel(
        &gameObject(), "pnlPlayerFire_" + std::to_string(prmAmmoKindId),
        {-prmPosX - 50.0f, prmPosY}, {100, 100}, glm::vec4(0.0f), {1, 0}, {1, 0}, {0, 0});
    auto* fire = go->addComponent<Mbv_Ui_PlayerFire>();
    fire->InitComp(prmAmmoKindId, prmAmmoKindId, prmCount, prmMaxCount);
    return fire;
}

std::array<Mbv_Ui_PlayerFire*, 5> Mbv_Ui_PlayerConsole::Buttons() const {
    return {scr_Ui_PlayerFire1.get(), scr_Ui_PlayerFire2.get(), scr_Ui_PlayerFire3.get(),
            scr_Ui_PlayerFire4.get(), scr_Ui_PlayerFire5.get()};
}

Mbv_Ui_PlayerFire* Mbv_Ui_PlayerConsole::Get_PlayerFire(int prmFireIndex) const {
    if (prmFireIndex < 1 || prmFireIndex > 5) return nullptr;
    return Buttons()[static_cast<size_t>(prmFireIndex - 1)];
}

void Mbv_Ui_PlayerConsole::InitCounts(const PlayerAmmoStatus& s) {
    const int counts[] = {s.valAmmo1, s.valAmmo2, s.valAmmo3, s.valAmmo4, s.valAmmo5};
    const auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->Set_Count(counts[i]);
    CheckPlayerFireVisByCount(buttons[3]);
    CheckPlayerFireVisByCount(buttons[4]);
}

PlayerAmmoStatus Mbv_Ui_PlayerConsole::Get_PlayerAmmoStatus() const {
    const auto b = Buttons();
    auto count = [](const Mbv_Ui_PlayerFire* f) { return f ? f->ccvCount : 0; };
    return PlayerAmmoStatus(count(b[0]), count(b[1]), count(b[2]), count(b[3]), count(b[4]));
}

bool Mbv_Ui_PlayerConsole::HasRoomFor(int prmAmmoKind, int prmAddValue) const {
    for (const Mbv_Ui_PlayerFire* f : Buttons())
        if (f && f->ccvAmmoKindId == prmAmmoKind && f->ccvMaxCount != -1 &&
            f->ccvCount + prmAddValue > f->ccvMaxCount)
            return false;
    return true;
}

void Mbv_Ui_PlayerConsole::AddToCount(int prmAmmoKind, int prmAddValue) {
    const auto buttons = Buttons();
    MbvCore_ScnArea* area = AppCore::crArea.get();
    MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Mbv_Ui_PlayerFire* f = buttons[i];
        if (!f || f->ccvAmmoKindId != prmAmmoKind) continue;
        // An unlimited count of -1 becomes a limited one here, as it always has.
        f->Set_Count(f->ccvCount + prmAddValue);
        if (i == 0) continue;
        if (isHowitzer(f->ccvAmmoKindId)) CheckPlayerFireVisByCount(f);
        if (ui)
            ui->Add_SparkleEarnValue(&f->gameObject(), kSparkleScale, SparkleEarnValueType::AMMO,
                                     prmAmmoKind, prmAddValue, kSparkleStart, 0.0f, kSparkleTravelY,
                                     kSparkleSpeed);
    }
}

void Mbv_Ui_PlayerConsole::FocusToVehicle(eng::GameObject* goUnit) {
    MbvVehicle* vehicle = goUnit ? goUnit->getComponent<MbvVehicle>() : nullptr;
    const auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        Mbv_Ui_PlayerFire* f = buttons[i];
        if (!f) continue;
        // The fifth button's howitzer is the launcher's second gun.
        MbvGun* gun =
            vehicle ? vehicle->GetGun_By_AmmoKind(f->ccvAmmoKindId, i == 4 ? 1 : 0) : nullptr;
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
    scrGun->isPlayerFire = true;
    scrGun->scr_Ui_PlayerFire = scr_Ui_PlayerFire;
    scr_Ui_PlayerFire->scrGun = scrGun;
    scr_Ui_PlayerFire->CheckCount();
}

void Mbv_Ui_PlayerConsole::CheckPlayerFireVisByCount(Mbv_Ui_PlayerFire* scr_Ui_PlayerFire) {
    if (scr_Ui_PlayerFire) scr_Ui_PlayerFire->CheckPlayerFireVisByCount();
}

}  // namespace ih
