#pragma once
// The settings page of the main menu: master volume, effects volume, graphics quality,
// language, fullscreen and vsync, each a row with a "<" and a ">" button around its value.
// Every choice is in force at once and kept in the settings file. Pauses the game while open.

#include <array>
#include <string>

#include "game/ui/Mbv_Ui_MenuBase.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_Settings : public Mbv_Ui_MenuBase {
  public:
    enum Row { MASTER_VOLUME, EFFECTS_VOLUME, QUALITY, LANGUAGE, FULLSCREEN, VSYNC, ROW_COUNT };

    void InitComp() override;
    void ShowComp() override;
    // One step of a row's value: up (">") or down ("<").
    void Click_Step(int prmRow, int prmStep);
    // Rewrites the values from the settings in force.
    void RefreshValues();

    std::array<eng::Weak<eng::Text>, ROW_COUNT> arrTxtValues;

  protected:
    void Act_MenuItem(const std::string&) override {}
};

}  // namespace ih
