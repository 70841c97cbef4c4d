#pragma once
// The advertising test menu of the developer menu: one entry per kind of advertisement.

#include "game/ui/Mbv_Ui_MenuBase.h"

namespace ih {

class Mbv_Ui_TestAds : public Mbv_Ui_MenuBase {
  public:
    void InitComp() override;

  protected:
    void Act_MenuItem(const std::string& prmMenuItemCode) override;
};

}  // namespace ih
