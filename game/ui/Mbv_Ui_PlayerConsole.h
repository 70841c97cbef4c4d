#pragma once
// The player console: five fire buttons at the bottom right, one per ammunition slot of the
// player's record (laser, two missiles, two howitzers), each bound to the matching gun. It shows
// the record's counts (User::thePlayerAmmo) and forwards presses; its count operations act on
// the record.

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/persistence/PlayerAmmoStatus.h"

namespace ih {

class Mbv_Ui_PlayerFire;
class MbvGun;

class Mbv_Ui_PlayerConsole : public eng::Component {
  public:
    // Builds the five buttons.
    void InitComp();
    Mbv_Ui_PlayerFire* Add_PlayerFire(int prmSlot, int prmAmmoKindId, float prmPosX, float prmPosY);
    // The five counts from the district's or the saved status, buttons 1 to 5.
    void InitCounts(const PlayerAmmoStatus& prmPlayerAmmoStatus);
    // A gift or a purchase: every button of that kind gains the count, with a sparkle.
    void AddToCount(int prmAmmoKind, int prmAddValue);
    // Each button shows the vehicle's gun its slot is bound to (the player's record binds them,
    // PlayerAmmo::Get_GunIndex); a button without a gun stays unbound.
    void FocusToVehicle(eng::GameObject* goUnit);
    void MatchGunWitPlayerFire(Mbv_Ui_PlayerFire* scr_Ui_PlayerFire, MbvGun* scrGun);
    void CheckPlayerFireVisByCount(Mbv_Ui_PlayerFire* scr_Ui_PlayerFire);
    // The record's slot changed: its button shows the count (a howitzer's button hides while
    // empty), and what a gift or a purchase added floats up from it.
    void ShowSlot(int prmSlot, int prmAdded);

    // Button 1 to 5 (nullptr for any other number).
    Mbv_Ui_PlayerFire* Get_PlayerFire(int prmFireIndex) const;
    // The counts of buttons 1 to 5, as the save keeps them.
    PlayerAmmoStatus Get_PlayerAmmoStatus() const;

    eng::Weak<Mbv_Ui_PlayerFire> scr_Ui_PlayerFire1, scr_Ui_PlayerFire2, scr_Ui_PlayerFire3,
        scr_Ui_PlayerFire4, scr_Ui_PlayerFire5;
    int ccvItemWidth = 110;

  private:
    std::array<Mbv_Ui_PlayerFire*, 5> Buttons() const;
};

}  // namespace ih
