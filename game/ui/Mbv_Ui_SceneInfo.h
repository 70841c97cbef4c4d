#pragma once
// The scene-information panel of the developer menu: frame rate and game second (written every
// game second by the scene, shown or not), the screen size and the counts of the area's units,
// scenery, roads, walls, road signs and road lights (counted when the panel is shown).

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_SceneInfo : public eng::Component {
  public:
    void InitComp();
    void SetFps(const std::string& prmValue);
    void SetSecond(int64_t prmValue);
    void RefreshAreaValues();
    void ShowComp();
    void HideComp();
    void Click_Close() { HideComp(); }

    eng::Weak<eng::Text> txtFps, txtSecond, txtScreenSize, txtAreaVals1, txtAreaVals2, txtAreaVals3;
};

}  // namespace ih
