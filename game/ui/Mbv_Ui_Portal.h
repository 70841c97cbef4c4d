#pragma once
// The portal dialog: opened when the player's vehicle touches a portal, it lists the
// district's portals with their status and teleports the vehicle to an active one. The game
// is paused while it is open.

#include <map>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class Button;
class RectTransform;
class Text;
}  // namespace eng

namespace ih {

struct DisPropPortal;
class Mbv_Ui_PortalItem;

class Mbv_Ui_Portal : public eng::Component {
  public:
    void InitComp();
    void ShowComp(DisPropPortal& prmDisPropPortal);
    void HideComp();
    void Click_Close() { HideComp(); }
    bool isVisible() const;
    // One item per portal of the district, five to a row.
    void AddAllPortals(eng::GameObject* goParent);
    Mbv_Ui_PortalItem* Add_PortalItem(eng::GameObject* goParent, DisPropPortal* prmDisPropPortal,
                                      float prmX, float prmY);
    // The current portal, the active ones and the rest, and the hint below them.
    void CheckByStatus();

    std::map<int, eng::Weak<Mbv_Ui_PortalItem>> dicPortalItems;
    eng::Weak<eng::GameObject> pnlCoverMain;
    eng::Weak<eng::Button> btnClose;
    eng::Weak<eng::RectTransform> rectT;
    eng::Weak<eng::GameObject> pnlItems;
    eng::Weak<eng::Text> txtHeader;
    eng::Weak<eng::Text> txtInfo1;
    eng::Weak<eng::Text> txtDesc2;
    float ccvItemWidth = 140.0f;
    float ccvItemHeight = 250.0f;
    DisPropPortal* curDisPropPortal = nullptr;
};

}  // namespace ih
