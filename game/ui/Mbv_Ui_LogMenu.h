#pragma once
// The developer menu ("Log Menu"), reached through the hidden entry of the main menu: the
// diagnostic panels, save, restart, a forced win or loss, erasing the preferences and the
// advertising test menu.

#include "game/ui/Mbv_Ui_MenuBase.h"

namespace ih {

class Mbv_Ui_LogMenu : public Mbv_Ui_MenuBase {
  public:
    void InitComp() override;

  protected:
    void Act_MenuItem(const std::string& prmMenuItemCode) override;
};

}  // namespace ih
