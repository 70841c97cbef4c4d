#pragma once
// The main menu, opened with the menu button or Escape: graphics quality, market, quit, the
// settings page, and a practically invisible entry that opens the developer menu.

#include "game/ui/Mbv_Ui_MenuBase.h"

namespace ih {

class Mbv_Ui_MenuMain : public Mbv_Ui_MenuBase {
  public:
    void InitComp() override;
    // Makes the entry practically invisible; it still reacts to a press at its place.
    static void SetMenuItemVisibility(eng::Button* btnMenuItem);
    // Saves the area as not finished (unless the fight is over or saving is switched off) and
    // asks the application to end.
    static void QuitGame();

  protected:
    void Act_MenuItem(const std::string& prmMenuItemCode) override;
    bool UsesSharedBackground() const override { return false; }
};

}  // namespace ih
