#pragma once
// The fire counter panel of the developer menu: every shot of a gun's volley counts one.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class Button;
class RectTransform;
class Text;
}  // namespace eng

namespace ih {

class Mbv_Ui_Log_Vehicle : public eng::Component {
  public:
    void InitComp();
    // One more shot: "CF(" + code + "): " + the count.
    void SetFireCount(const std::string& prmCode);
    void SetLogA(const std::string& prmLog);
    void ShowComp();
    void HideComp();
    void Click_Close() { HideComp(); }

    eng::Weak<eng::GameObject> pnlCoverMain;
    eng::Weak<eng::Button> btnClose;
    eng::RectTransform* rectT = nullptr;
    eng::Weak<eng::Text> txtLogA, txtCountFire;
    int ccvCountFire = 0;
};

}  // namespace ih
