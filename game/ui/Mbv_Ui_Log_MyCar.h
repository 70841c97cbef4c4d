#pragma once
// The car values panel of the developer menu: the player's car's front-left wheel rpm, whether
// it brakes and the rear-left motor torque, written every physics step while it drives.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_Log_MyCar : public eng::Component {
  public:
    void InitComp();
    void SetRpm(const std::string& prmRpm);
    void SetBrake(const std::string& prmValue);
    void SetTorque(const std::string& prmValue);
    void SetTest1(const std::string& prmValue);
    void ShowComp();
    void HideComp();
    void Click_Close() { HideComp(); }

    eng::Weak<eng::Text> txtRpm, txtBrake, txtTorque, txtTest1;
};

}  // namespace ih
