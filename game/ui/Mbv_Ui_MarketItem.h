#pragma once
// One offer of the market: missiles of a kind, a repair (health) or a shield (maximum health)
// of a quantity, with its price. An offer the player's race cannot afford, or missiles that do
// not all fit on their fire button, is drawn pale and cannot be pressed: the quantity shown is
// always the quantity bought.

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "game/rules/Price.h"

namespace eng {
class Image;
class Button;
class Text;
}  // namespace eng

namespace ih {

class Mbv_Ui_Price;
class Mbv_Ui_Market;

class Mbv_Ui_MarketItem : public eng::Component {
  public:
    void InitComp(int prmMarketItemType, int prmItemType, int prmQuantity);
    // Affordability by the player's race's current area amounts, and room for the missiles.
    void CheckByPlayerStatus();
    bool isAffordable() const;
    // Missiles: every fire button of the kind has room for the whole quantity. Other offers
    // always fit.
    bool isFitting() const;
    // Buys the offer when the player has a live vehicle, can pay and it fits; then saves the
    // area and closes the market. False when nothing was done (the market stays open).
    bool Click_Purchase();

    eng::Weak<Mbv_Ui_Price> scr_Ui_Price;
    eng::Weak<Mbv_Ui_Market> scr_Ui_Market;
    int ccvMarketItemType = 0;
    int ccvItemType = 0;
    int ccvQuantity = 0;
    Price thePrice;
    eng::Weak<eng::Image> imgIcon;
    eng::Weak<eng::Button> btnPurchase;
    eng::Weak<eng::Text> txtItemName;
    eng::Weak<eng::Text> txtQuantity;

  private:
    // The purchase's effect on the player; false when nothing was bought (a repair at full
    // health).
    bool Apply_Purchase();
};

}  // namespace ih
