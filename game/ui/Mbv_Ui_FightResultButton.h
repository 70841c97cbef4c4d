#pragma once
// One option of the fight result dialog: the next game after a win, or a revive with its health
// and price after a loss. An option the player cannot afford is shown pale and has no button.

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/tracked.h"
#include "game/rules/Price.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace ih {

class Mbv_Ui_Price;

class Mbv_Ui_FightResultButton : public eng::Component {
  public:
    // Health 1,000,000 stands for full health. No price: free.
    void InitComp(int prmFightResultButton, int prmHealth, std::optional<Price> prmPrice,
                  const std::string& prmStHeader, const std::string& prmStDesc1);
    // The description sentence with "{0}" filled by the health (or the word for full health).
    static std::string getDesc1(int prmHealth, const std::string& prmStDesc1);
    // Free, or the player's race holds the price.
    bool IsEnought() const;
    // Priced options: full colour when affordable, pale otherwise.
    void CheckByPlayerStatus();
    void click_BtnResult();

    static constexpr int ccvFullHealth = 1000000;

    eng::Weak<eng::Button> btnResult;
    int ccvFightResultButton = 0;
    int ccvHealth = 0;
    std::optional<Price> thePrice;
    eng::Weak<eng::Image> imgIcon;
    eng::Weak<eng::Text> txtHeader, txtDesc1, txtPrice, txtFree;
    eng::Weak<Mbv_Ui_Price> scr_Ui_Price;
};

}  // namespace ih
