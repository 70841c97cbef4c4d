/*
 * Builds one line of a unit card from an icon, a name label and a number label, all placed from
 * the top left of the component's own object. InitComp comes first, because SetValue hands its
 * number to the text that InitComp creates.
 */
#include "game/ui/Mbv_Ui_UnitValue.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
}  // namespace

void Mbv_Ui_UnitValue::InitComp(int prmUnitValueType, int prmValue) {
    ccvUnitValueType = prmUnitValueType;
    // Any type other than HEALTH takes the amber colour and the second name code; the icon alone
    // is looked up by the exact type.
    const bool health = prmUnitValueType == UnitValueType::HEALTH;
    const glm::vec4 col = Lib_Tools::GetColorFromHtml(health ? "#A7FF00" : "#FFC700");
    const std::string nameCode = health ? "UNIT_INFO_NM_HEALTH" : "UNIT_INFO_NM_SHILED";
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    ui->Gen_Image(go, "imgIcon", {0, 0}, {23, 23}, glm::vec4(1.0f), kTopLeft, kTopLeft, kTopLeft,
                  Lib_ImagePaths::Get_ImagePath_By_UnitValueType(prmUnitValueType));
    txtValueName = Mbv_Ui_LangText::Bind(
        ui->Gen_Text(go, "txtValueName", {27, 0}, {130, 24}, col, kTopLeft, kTopLeft, kTopLeft,
                     ui->fntTahomaBold, 15, eng::TextAlign::MiddleLeft, ""),
        nameCode, ":");
    // The dash stays on screen until SetValue binds a number to this text.
    txtValue = ui->Gen_Text(go, "txtValue", {89, 0}, {130, 24}, col, kTopLeft, kTopLeft, kTopLeft,
                            ui->fntTahomaBold, 15, eng::TextAlign::MiddleLeft, "-");
    (void)prmValue;  // the card writes the value once it shows a unit
}

void Mbv_Ui_UnitValue::SetValue(int prmValue) {
    Mbv_Ui_LangText::BindNumber(txtValue.get(), prmValue);
}

}  // namespace ih
