#pragma once
// One portal of the portal dialog: its name, icon and status (current, active or inactive);
// an active portal's item teleports the player's vehicle there.

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace eng

namespace ih {

struct DisPropPortal;

class Mbv_Ui_PortalItem : public eng::Component {
  public:
    void InitComp(DisPropPortal* prmDisPropPortal, float prmWidth, float prmHeight);
    void SetStatus_To_Current();
    void SetStatus_To_Active();
    void SetStatus_To_InActive();
    void Click_Teleport();
    // "Portal " and the portal's id.
    static std::string PortalName(int prmPortalId);

    DisPropPortal* theDisPropPortal = nullptr;
    eng::Weak<eng::RectTransform> rectT;
    eng::Weak<eng::Text> txtPortalName;
    eng::Weak<eng::Image> imgIcon;
    eng::Weak<eng::Button> btnTeleport;
    eng::Weak<eng::Text> txtStatus;
    eng::Weak<eng::Text> txtTeleport;
    eng::Weak<eng::Text> txtDescFooter;
    // Active, inactive, current.
    std::array<std::string, 3> arrLang_Btns;

  private:
    // Fills arrLang_Btns from the sentences in the player's language.
    void RefreshStatusLabels();
    // The icon's alpha, the status label (index into arrLang_Btns), the teleport button with
    // its label, and the footer that tells how to activate a portal.
    void SetStatus(float prmIconAlpha, int prmLabel, bool prmCanTeleport, bool prmShowFooter);
};

}  // namespace ih
