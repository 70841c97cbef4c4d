#pragma once
// The small card at the top left that tells the player an energy capsule is ready nearby; its
// button opens the match starter. Shown and hidden by the energy match check every game
// second; it does not pause the game.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class RectTransform;
}

namespace ih {

class MatchEnergy;

class Mbv_Ui_MatchNotifier : public eng::Component {
  public:
    void InitComp();
    void ShowComp(MatchEnergy& prmMatchEnergy);
    void HideComp();
    void Click_Open();
    bool isVisible() const { return gameObject().activeSelf(); }

    std::weak_ptr<MatchEnergy> theMatchEnergy;
    eng::Weak<eng::GameObject> pnlCoverMain;
    eng::Weak<eng::RectTransform> rectT;
};

}  // namespace ih
