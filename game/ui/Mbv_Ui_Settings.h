#pragma once
// The settings page of the main menu: one row per setting of the settings table
// (game/persistence/data/SettingTable.h: master volume, effects volume, graphics quality,
// language, fullscreen and vsync), each with a "<" and a ">" button around its value. Every
// choice is in force at once and kept in the settings file. Pauses the game while open. On a
// phone-sized touch screen, where every button is drawn a finger's size, the rows stand in two
// columns with room between them; anywhere else they stand in one column as laid out.

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/tracked.h"
#include "game/ui/Mbv_Ui_MenuBase.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace ih {

class Mbv_Ui_Settings : public Mbv_Ui_MenuBase {
  public:
    // The row of a setting's key (its place in the settings table); -1 for no setting.
    static int RowOf(std::string_view prmKey);

    void InitComp() override;
    void ShowComp() override;
    void update() override;
    // Back to the main menu, which opened the page.
    void Click_Close() override;
    // One step of a row's value: up (">") or down ("<").
    void Click_Step(int prmRow, int prmStep);
    // Rewrites the values from the settings in force.
    void RefreshValues();

    std::vector<eng::Weak<eng::Text>> arrTxtValues;

  protected:
    void Act_MenuItem(const std::string&) override {}

  private:
    // Places the rows for the screen as it is now: two columns on a phone, else one.
    void PlaceRows();

    // Each part of a row (label, buttons, value) and where it starts along its row.
    struct RowPart {
        eng::Weak<eng::RectTransform> rt;
        int row;
        float x;
    };
    std::vector<RowPart> lstRowParts;
    glm::vec2 vecLaidOutSize{500.0f, 500.0f};
    bool ccvPhone = false;  // the rows stand in the phone's columns
};

}  // namespace ih
