/*
 * Shows one amount of a price as icon and number, and colours both by what the player's race
 * holds. The value and the colour are separate steps: SetValue changes only the number, so
 * CheckByPlayerStatus has to be called after it, and again when the holdings change.
 */
#include "game/ui/Mbv_Ui_PriceItem.h"

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/races/Race.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Market.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiNumbers.h"

namespace ih {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
}  // namespace

void Mbv_Ui_PriceItem::InitComp(int prmPriceKind, int prmValue) {
    ccvPriceKind = prmPriceKind;
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    imgIcon = ui->Gen_Image(&gameObject(), "imgIcon", {4.0f, -2.0f}, {30.0f, 30.0f},
                            glm::vec4(1.0f), kTopLeft, kTopLeft, kTopLeft,
                            Lib_ImagePaths::Get_ImagePath_By_PriceKind(prmPriceKind));
    txtValue = ui->Gen_Text(&gameObject(), "txtValue", {42.0f, -2.0f}, {100.0f, 30.0f}, colStNormal,
                            kTopLeft, kTopLeft, kTopLeft, ui->fntTahomaBold, 20.0f,
                            eng::TextAlign::MiddleLeft, "");
    SetValue(prmValue);
}

void Mbv_Ui_PriceItem::SetValue(int prmValue) {
    ccvValue = prmValue;
    Mbv_Ui_LangText::BindNumber(txtValue.get(), prmValue);
}

// The written form is measured rather than the value, so any sign or separator in it counts as a
// character. Four characters give 4 * 20 + 45 = 125; the 45 covers the 42 at which the number
// starts.
int Mbv_Ui_PriceItem::GetWidth() const {
    return static_cast<int>(UiNumbers::Whole(ccvValue).size()) * 20 + 45;
}

void Mbv_Ui_PriceItem::CheckByPlayerStatus() {
    const User* user = AppCore::theUser;
    const Race* race = user ? user->myRace : nullptr;
    // With no user, race or holdings the amount held counts as 0, so any price above 0 turns pale.
    const int held = race && race->theSouCur_Area
                         ? Lib_Market::GetPriceValue(*race->theSouCur_Area, ccvPriceKind)
                         : 0;
    // Holding exactly the price is enough: 50 held against 50 is normal, against 51 pale.
    const glm::vec4 col = held >= ccvValue ? colStNormal : colStDisable;
    if (eng::Image* i = imgIcon.get()) i->color = col;
    if (eng::Text* t = txtValue.get()) t->color = col;
}

}  // namespace ih
