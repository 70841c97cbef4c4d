/*
 * Builds one area amount of the player's display, a background with an icon and a number over it,
 * and rewrites the number on request. InitComp has to run before SetValue, because it creates the
 * text that SetValue writes into.
 */
#include "game/ui/Mbv_Ui_PlayerPriceItem.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/PrsCore_Ui.h"

namespace ih {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
}  // namespace

void Mbv_Ui_PlayerPriceItem::InitComp(int prmPriceKind) {
    ccvPriceKind = prmPriceKind;
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    const bool first = prmPriceKind == PriceKind::Area_So01;
    const bool second = prmPriceKind == PriceKind::Area_So02;
    ui->Gen_Image(go, "imgBack", {0, -3}, {first ? 95.0f : 75.0f, 35.0f}, {0, 0, 0, 1}, kTopLeft,
                  kTopLeft, kTopLeft, Lib_ImagePaths::Get_ImagePath_By_Back("Back_03a"));
    // The second kind's icon is smaller but keeps the same centre: 4 + 26 / 2 and 2 + 30 / 2 both
    // give x 17, and y comes to -20 either way.
    ui->Gen_Image(go, "imgIcon", second ? glm::vec2(4, -7) : glm::vec2(2, -5),
                  second ? glm::vec2(26, 26) : glm::vec2(30, 30), glm::vec4(1.0f), kTopLeft,
                  kTopLeft, kTopLeft, Lib_ImagePaths::Get_ImagePath_By_PriceKind(prmPriceKind));
    // The starting "0" agrees with ccvValue's initial 0 until the first SetValue.
    txtValue = ui->Gen_Text(go, "txtValue", {35, -5}, {70, 30}, {1, 1, 1, 0.8f}, kTopLeft, kTopLeft,
                            kTopLeft, ui->fntTahomaBold, 18, eng::TextAlign::MiddleLeft, "0");
}

void Mbv_Ui_PlayerPriceItem::SetValue(int prmValue) {
    ccvValue = prmValue;
    Mbv_Ui_LangText::BindNumber(txtValue.get(), prmValue);
}

}  // namespace ih
