/*
 * Builds a small plate with the current district's name above its level. The district is read
 * once, and both texts are bound to their sentence keys so that a language change can rewrite
 * them.
 */
#include "game/ui/Mbv_Ui_DistrictInfo.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
}  // namespace

void Mbv_Ui_DistrictInfo::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    // Without a district the id and the level both count as 0, so the plate is still built and the
    // name is looked up under "DISTRICT_NM_0".
    const District* district = AppCore::thePC_ScnArea->theDistrict.get();
    const int id = district ? district->ccvDistrictId : 0;
    ui->Gen_Image(go, "imgBack", {0, -3}, {100, 35}, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), kTopLeft,
                  kTopLeft, kTopLeft, UiLookups::Back("Back_03a"));
    std::string name = UiLookups::Sentence("DISTRICT_NM_" + std::to_string(id));
    if (name.empty()) name = "None";
    txtDistrictName = ui->Gen_Text(
        go, "txtDistrictName", {0, 0}, {100, 25}, Lib_Tools::GetColorFromHtml("#C8C8C8"), kTopLeft,
        kTopLeft, kTopLeft, ui->fntTahomaBold, 14.0f, eng::TextAlign::MiddleCenter, name);
    // The fallback "None" has no sentence behind it, so it is left unbound.
    if (name != "None")
        Mbv_Ui_LangText::Bind(txtDistrictName.get(), "DISTRICT_NM_" + std::to_string(id));
    txtLevel = ui->Gen_Text(go, "txtLevel", {0, -15}, {100, 25},
                            Lib_Tools::GetColorFromHtml("#FFFFFF"), kTopLeft, kTopLeft, kTopLeft,
                            ui->fntTahomaBold, 14.0f, eng::TextAlign::MiddleCenter,
                            UiLookups::Sentence("GENERALDESC_LEVEL") + ": " +
                                std::to_string(district ? district->ccvTerrainLevel : 0));
    // The key covers only the word, so the number goes along as a suffix: at level 4 that is ":
    // 4", matching the text built above.
    Mbv_Ui_LangText::Bind(txtLevel.get(), "GENERALDESC_LEVEL",
                          ": " + std::to_string(district ? district->ccvTerrainLevel : 0));
}

}  // namespace ih
