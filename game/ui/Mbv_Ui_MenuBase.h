#pragma once
// What the main menu, the developer menu and the advertising test menu share: the dark cover
// panel, the close button and a column of menu items (an icon button with its label). Showing
// one pauses the game under the panel's own name; hiding it lets the game go on.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class Button;
class RectTransform;
}  // namespace eng

namespace ih {

class Mbv_Ui_MenuBase : public eng::Component {
  public:
    // Builds the cover and the close button; the menus add their title and items.
    virtual void InitComp();
    virtual void ShowComp();
    virtual void HideComp();
    // The close button and Escape: hides the menu (a page of the main menu goes back to it).
    virtual void Click_Close() { HideComp(); }
    // A menu item at (ccvMenuStartX, prmPosY) of the cover: the white menu icon and a label.
    // A label that is a sentence code (prmIsSentence) follows the player's language.
    eng::Button* AddMenuItem(float prmPosY, const std::string& prmMenuItemCode,
                             const std::string& prmLabel, bool prmIsSentence = false);
    // Hides the menu first, then does what the item stands for.
    void Click_MenuItem(const std::string& prmMenuItemCode);
    bool IsShown() const;

    eng::Weak<eng::GameObject> pnlCoverMain;
    eng::Weak<eng::Button> btnClose;
    eng::RectTransform* rectT = nullptr;
    int ccvMenuStartX = 30;

  protected:
    virtual void Act_MenuItem(const std::string& prmMenuItemCode) = 0;
    // The title at the top of the cover (size, text; a sentence code when prmIsSentence).
    void AddHeader(float prmFontSize, const std::string& prmText, bool prmIsSentence);
    // The developer and advertising menus dim the game with the interface's shared background.
    virtual bool UsesSharedBackground() const { return true; }
    // The area interface root (nullptr outside the area scene).
    static class MbvUi_ScnArea* Root();
};

}  // namespace ih
