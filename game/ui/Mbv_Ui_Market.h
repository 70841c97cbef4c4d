#pragma once
// The market dialog: twelve offers in four rows (two missile kinds, repair, shield), bought
// with the player's race's area amounts. The game is paused while it is open. The market
// button of the area interface opens it; ShowComp and HideComp are what other panels (the main
// menu) call as well.

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace eng {
class Button;
}

namespace ih {

class Mbv_Ui_MarketItem;

class Mbv_Ui_Market : public eng::Component {
  public:
    void InitComp();
    // Pauses the game under the dialog's name, shows it in front and refreshes every offer.
    void ShowComp();
    // Hides it and lets the game run again (nothing happens when it is already hidden).
    void HideComp();
    void Click_Close() { HideComp(); }
    bool isShown() const;
    void CheckByPlayerStatus();
    eng::GameObject* Gen_MarketItemLine(eng::GameObject* goParent, int prmMarketItemType,
                                        int prmItemType, int prmPosRow);
    Mbv_Ui_MarketItem* Gen_MarketItem(eng::GameObject* prmParent, int prmMarketItemType,
                                      int prmItemType, int prmPosCol, int prmQuantity);
    // The offer of a type, item and quantity (nullptr when the market has none).
    Mbv_Ui_MarketItem* Get_MarketItem(int prmMarketItemType, int prmItemType,
                                      int prmQuantity) const;
    static std::string Get_MarketItemKey(int prmMarketItemType, int prmItemType, int prmQuantity);

    std::map<std::string, eng::Weak<Mbv_Ui_MarketItem>> dicMarketItems;
    eng::Weak<eng::GameObject> pnlCoverMain;
    eng::Weak<eng::Button> btnClose;
    int ccvItemWidth = 203;
    int ccvItemHeight = 105;
    int ccvItemStartX = 10;
    int ccvItemStartY = -120;
    int ccvItemSeperate = 10;
};

}  // namespace ih
