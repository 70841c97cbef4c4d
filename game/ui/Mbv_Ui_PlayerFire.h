#pragma once
// One fire button of the player console: the ammunition's icon, name and power, and the shots
// left in its slot of the player's record (User::thePlayerAmmo; -1: unlimited, shown "∞"),
// bound to the matching gun of the player's vehicle. It shows the count and forwards presses;
// the record holds the count. An empty button cannot fire; its icon is dimmed and its gun
// tinted, so the vehicle shows which guns are empty.

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace eng {
class Image;
class Button;
class Text;
}  // namespace eng

namespace ih {

class MbvGun;
class MbvVehicle;

class Mbv_Ui_PlayerFire : public eng::Component {
  public:
    // prmSlot is the button's slot (1 to 5) of the player's ammunition.
    void InitComp(int prmPlayerFireId, int prmAmmoKindId, int prmSlot);
    // A button held down is a press renewed every frame (its gun fires again at its own
    // interval); the release of a held press fires nothing more, so a tap fires once.
    void update() override;
    // The slot's count becomes prmCount (held to the cap by the record), and is shown.
    void Set_Count(int prmCount);
    // The text, the dimmed icon and the gun's tint show the slot's count ("∞" for -1).
    void ShowCount();
    void Click_Comp();
    // Fires the bound gun when the button has shots, the player a live vehicle and a placing
    // gun a missile ready. True when the vehicle was told to fire.
    bool FireAmmo();
    // The button or its key is held down: the same checks, then the vehicle is told of the
    // hold (MbvVehicle::Player_FireHeld), so its gun fires again at its interval.
    void HoldAmmo();
    // One shot of the slot is used: a limited count goes down by one.
    void Count_Shot();
    // Shots left, or unlimited.
    bool isAmmoExist() const;
    // The dimmed icon and the gun's tint follow the count.
    void CheckCount();
    // Shown exactly while the count is not 0 (used for the two howitzer buttons).
    void CheckPlayerFireVisByCount();
    void SetIconAmmoExist(bool prmIsAmmoExist);
    glm::vec2 getSizeByAmmoKind() const;
    // A laser's icon lies across the button, stretched.
    void SetLaserIcon();

    eng::Weak<eng::Image> imgBack;
    eng::Weak<eng::Image> imgIcon;
    eng::Weak<eng::Button> btnFire;
    eng::Weak<eng::Text> txtName;
    eng::Weak<eng::Text> txtCount;
    eng::Weak<eng::Text> txtPower;
    eng::Weak<MbvGun> scrGun;
    int ccvPlayerFireId = 0;
    int ccvAmmoKindId = AmmoKind::NONE;
    int ccvSlot = 0;
    // The count and cap shown, as the record last gave them.
    int ccvCount = 0;
    int ccvMaxCount = -1;
    // The press now held (or just released) was taken in update(), not by the click.
    bool isHoldFired = false;

  private:
    // The player's live vehicle when this button may fire now; nullptr otherwise.
    MbvVehicle* ReadyVehicle() const;
};

}  // namespace ih
