/*
 * Draws one portal of the dialog and carries out the teleport when it is pressed. InitComp creates
 * the parts once; afterwards the dialog calls one of the three SetStatus_To methods, each of which
 * passes a fixed set of values to SetStatus. That call also switches the button on or off, and
 * Click_Teleport relies on it: a press counts only while the button is interactable.
 */
#include "game/ui/Mbv_Ui_PortalItem.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/districts/DisPropPortal.h"
#include "game/events/PrsCore_Portal.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_Portal.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kLabel{1.0f, 1.0f, 1.0f, 0.8f};

// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string replaceFirst(std::string s, const std::string& what, const std::string& with) {
    const size_t at = s.find(what);
    if (at != std::string::npos) s.replace(at, what.size(), with);
    return s;
}

}  // namespace

void Mbv_Ui_PortalItem::InitComp(DisPropPortal* prmDisPropPortal, float prmWidth, float prmHeight) {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    theDisPropPortal = prmDisPropPortal;
    rectT = eng::RectTransform::of(gameObject());
    eng::GameObject* go = &gameObject();
    // An item without a portal is named with id 0, and Click_Teleport ignores presses on it.
    const int id = prmDisPropPortal ? prmDisPropPortal->ccvPortalId : 0;

    RefreshStatusLabels();

    txtPortalName = ui->Gen_Text(go, "txtPortalName", {0, 0}, {prmWidth, 32}, kLabel, kTopCentre,
                                 kTopCentre, kTopCentre, ui->fntTahomaBold, 14,
                                 eng::TextAlign::MiddleCenter, PortalName(id));
    imgIcon = ui->Gen_Image(go, "imgIcon", {0, -35}, {80, 80}, glm::vec4(1.0f), kTopCentre,
                            kTopCentre, kTopCentre,
                            Lib_ImagePaths::Get_ImagePath_By_Unit_Icon_01(
                                UnitKindDetail::PORTAL_01, Lib_Tools::get_Default_Enemy_RaceId()));
    txtStatus = ui->Gen_Text(go, "txtStatus", {0, -130}, {prmWidth - 20, 65}, kLabel, kTopCentre,
                             kTopCentre, kTopCentre, ui->fntTahomaBold, 14,
                             eng::TextAlign::UpperCenter, "-");
    // The footer and txtTeleport share the same place and size, so a status may show at most one
    // of them: active shows the teleport label, inactive the footer, current neither.
    txtDescFooter =
        ui->Gen_Text(go, "txtDescFooter", {0, -170}, {prmWidth - 10, 65},
                     Lib_Tools::GetColorFromHtml("#BABABA"), kTopCentre, kTopCentre, kTopCentre,
                     ui->fntTahomaBold, 14, eng::TextAlign::MiddleCenter, "");
    Mbv_Ui_LangText::Bind(txtDescFooter.get(), "PORTAL_DESC_FOOTER");
    txtTeleport = ui->Gen_Text(go, "txtTeleport", {0, -170}, {prmWidth - 10, 65},
                               Lib_Tools::GetColorFromHtml("#06EAF3"), kTopCentre, kTopCentre,
                               kTopCentre, ui->fntTahomaBold, 18, eng::TextAlign::MiddleCenter, "");
    Mbv_Ui_LangText::Bind(txtTeleport.get(), "GENERALDESC_TELEPORT");
    // The button is fully transparent and covers the item except for a margin of 5 on each side
    // (130 by 240 in an item of 140 by 250), so a press nearly anywhere on the item counts.
    eng::Button* btn =
        ui->Gen_Button(go, "btnTeleport", {0, 0}, {prmWidth - 10, prmHeight - 10},
                       glm::vec4(1, 1, 1, 0), kCentre, kCentre, kCentre, std::string());
    eng::Weak<Mbv_Ui_PortalItem> self(this);
    btn->addListener([self] {
        if (self) self->Click_Teleport();
    });
    btnTeleport = btn;
}

// With the sentence "Portal {0}" and id 3 the result is "Portal 3". The dialog uses it for its
// header too, so header and item name agree.
std::string Mbv_Ui_PortalItem::PortalName(int prmPortalId) {
    return replaceFirst(UiLookups::Sentence("PORTAL_NM"), "{0}", std::to_string(prmPortalId));
}

// One sentence holds all the status labels, separated by semicolons. Their order in every language
// must be active, inactive, current, because SetStatus picks them by index.
void Mbv_Ui_PortalItem::RefreshStatusLabels() {
    std::vector<std::string> labels;
    const std::string all = UiLookups::Sentence("PORTAL_BTNS");
    size_t from = 0;
    // For "a;b;c" the loop adds "a" and "b" and leaves from at 4.
    for (size_t at; (at = all.find(';', from)) != std::string::npos; from = at + 1)
        labels.push_back(all.substr(from, at - from));
    // The last label has no semicolon after it, so it is added here. An empty sentence gives one
    // empty label.
    labels.push_back(all.substr(from));
    // A sentence with fewer than three labels is allowed for: "-" is handed over as the fallback
    // for a missing index.
    for (size_t i = 0; i < arrLang_Btns.size(); ++i)
        arrLang_Btns[i] = Lib_Tools::GetArrayValue(labels, static_cast<int>(i), "-");
}

// prmLabel must be 0, 1 or 2, since it indexes arrLang_Btns without a check. Parts that no longer
// exist are skipped one by one.
void Mbv_Ui_PortalItem::SetStatus(float prmIconAlpha, int prmLabel, bool prmCanTeleport,
                                  bool prmShowFooter) {
    // Read again at every showing: the player may have switched the language since.
    RefreshStatusLabels();
    if (eng::Image* img = imgIcon.get()) img->color = glm::vec4(1, 1, 1, prmIconAlpha);
    if (eng::Text* t = txtStatus.get()) t->text = arrLang_Btns[static_cast<size_t>(prmLabel)];
    if (eng::Button* b = btnTeleport.get()) b->setInteractable(prmCanTeleport);
    if (eng::Text* t = txtTeleport.get()) t->gameObject().setActive(prmCanTeleport);
    if (eng::Text* t = txtDescFooter.get()) t->gameObject().setActive(prmShowFooter);
}

// The player is already at this portal, so it is shown at full strength but cannot be pressed.
void Mbv_Ui_PortalItem::SetStatus_To_Current() {
    SetStatus(1.0f, 2, false, false);
}

void Mbv_Ui_PortalItem::SetStatus_To_Active() {
    SetStatus(1.0f, 0, true, false);
}

// The faded icon and the footer go together: the portal cannot be used yet, and the footer takes
// the place of the teleport label.
void Mbv_Ui_PortalItem::SetStatus_To_InActive() {
    SetStatus(0.3f, 1, false, true);
}

void Mbv_Ui_PortalItem::Click_Teleport() {
    if (!theDisPropPortal) return;
    // This method is public, so the button's state is checked here as well; a call for a current
    // or inactive portal ends without a teleport.
    if (eng::Button* b = btnTeleport.get(); !b || !b->interactable()) return;
    // The teleport is requested before the dialog closes, so the dialog's pause is still in place
    // during this call.
    AppCore::thePC_Portal->TeleportTo(*theDisPropPortal);
    MbvCore_ScnArea* area = AppCore::crArea.get();
    MbvUi_ScnArea* root = area ? area->theUi.get() : nullptr;
    // The dialog is looked up through the area's UI, and any missing link in that chain just
    // leaves out the closing.
    if (Mbv_Ui_Portal* dialog = root ? root->scr_Ui_Portal.get() : nullptr) dialog->HideComp();
}

}  // namespace ih
