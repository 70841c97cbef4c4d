#pragma once
// The settings page of the main menu: one row per setting of the settings table
// (game/persistence/data/SettingTable.h: master volume, effects volume, graphics quality,
// language, fullscreen and vsync), each with a "<" and a ">" button around its value. Every
// choice is in force at once and kept in the settings file. Pauses the game while open.

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/Mbv_Ui_MenuBase.h"

namespace eng {
class Text;
}

namespace ih {

class Mbv_Ui_Settings : public Mbv_Ui_MenuBase {
  public:
    // The row of a setting's key (its place in the settings table); -1 for no setting.
    static int RowOf(std::string_view prmKey);

    void InitComp() override;
    void ShowComp() override;
    // Back to the main menu, which opened the page.
    void Click_Close() override;
    // One step of a row's value: up (">") or down ("<").
    void Click_Step(int prmRow, int prmStep);
    // Rewrites the values from the settings in force.
    void RefreshValues();

    std::vector<eng::Weak<eng::Text>> arrTxtValues;

  protected:
    void Act_MenuItem(const std::string&) override {}
};

}  // namespace ih
