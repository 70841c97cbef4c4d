#pragma once
// The match starter dialog: what an energy capsule match is, its reward, the maximum health
// the player's vehicle needs, and the button that starts it (only when the vehicle has that
// much). The game is paused while it is open.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class Button;
class RectTransform;
}  // namespace eng

namespace ih {

class MatchEnergy;
class Mbv_Ui_Price;
class Mbv_Ui_UnitValue;

class Mbv_Ui_MatchStarter : public eng::Component {
  public:
    void InitComp();
    void ShowComp(MatchEnergy& prmMatchEnergy);
    void HideComp();
    void Click_Close() { HideComp(); }
    void Click_StartMatch();
    bool isVisible() const { return gameObject().activeSelf(); }
    // Whether the player's vehicle has the maximum health the match asks for.
    bool IsHealthMaxEnough() const;

    eng::Weak<eng::GameObject> pnlCoverMain;
    eng::Weak<eng::Button> btnClose;
    eng::Weak<eng::RectTransform> rectT;
    std::weak_ptr<MatchEnergy> theMatchEnergy;
    eng::Weak<eng::GameObject> pnlSubCont_MatchStarter;
    eng::Weak<Mbv_Ui_Price> scr_Ui_Price;
    eng::Weak<Mbv_Ui_UnitValue> scr_Ui_UnitValue_HealthMax;

  private:
    // The content, rebuilt at each opening.
    void Add_SubCont_MatchStarter();
    // The required maximum health, as a unit card shows the shield.
    void Add_HealthMaxValue(eng::GameObject* goParent, int prmValue);
};

}  // namespace ih
