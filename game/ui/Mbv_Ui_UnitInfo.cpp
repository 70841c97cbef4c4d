/*
 * Builds a unit's card once, hidden, and fills it again for whichever unit is passed to ShowComp.
 * ShowComp replaces icon and name when the unit differs from the one held, then has
 * RefreshRatioHealth write the numbers and OrginizeByDemegeable choose the tall or short form.
 * Both work from the weak scrUnit, so they cope with a unit that has since gone. InitComp has to
 * run before the others, as it creates the parts they look up.
 */
#include "game/ui/Mbv_Ui_UnitInfo.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/rules/data/UnitModelTable.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_UnitValue.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"
#include "game/units/MbvUnit.h"

namespace ih {

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr float kShortCardHeight = 75.0f;

}  // namespace

glm::vec2 Mbv_Ui_UnitInfo::Get_UnitPos_By_UnitKindDetail(int prmKind) {
    const models::CardIcon& icon = models::unitModel(prmKind).cardIcon;
    return {icon.x, icon.y};
}

glm::vec2 Mbv_Ui_UnitInfo::Get_UnitSize_By_UnitKindDetail(int prmKind) {
    // The table holds one number for both sides, so the icon is square.
    const float size = models::unitModel(prmKind).cardIcon.size;
    return {size, size};
}

void Mbv_Ui_UnitInfo::InitComp(float prmWidth, float prmHeight) {
    ccvWidth = prmWidth;
    ccvHeight = prmHeight;
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    // With the default icon width of 70 the background is 160 wide and 137 high. The size is kept
    // because OrginizeByDemegeable returns to it after showing the short card.
    vecSizeDelta_ProfileBack = {160.0f, ccvIconWidth + 67.0f};
    pnlProfileBack = ui->Gen_Panel(go, "pnlProfileBack", {0, 0}, vecSizeDelta_ProfileBack,
                                   {0, 0, 0, 1}, kTopLeft, kTopLeft, kTopLeft);
    eng::GameObject* frame = ui->Gen_Panel(go, "pnlIcon", {2, -2}, {ccvIconWidth, ccvIconWidth},
                                           {0.3f, 0.3f, 0.3f, 1}, kTopLeft, kTopLeft, kTopLeft);
    // Clips the unit's icon, made later as a child of this frame, to the frame's area.
    frame->addComponent<eng::Mask>();
    pnlIcon = frame;
    txtUnitName =
        ui->Gen_Text(go, "txtUnitName", {70, 4}, {90, 45}, {1, 1, 1, 0.7f}, kTopLeft, kTopLeft,
                     kTopLeft, ui->fntTahomaBold, 14, eng::TextAlign::MiddleCenter, "");
    imgPercentBack =
        &ui->Gen_Image(go, "imgPercentBack", {75, -40}, {82, 25}, glm::vec4(1.0f), kTopLeft,
                       kTopLeft, kTopLeft,
                       Lib_ImagePaths::Get_ImagePath_By_UnitInfo_Concept("Percent_Back01"))
             ->gameObject();
    pnlRatioHealth =
        ui->Gen_Panel(go, "pnlRatioHealth", {78, -43}, {ccvRatioWidthMax, ccvRatioHeight},
                      Lib_Tools::GetColorFromHtml("#41C00A"), kTopLeft, kTopLeft, kTopLeft);
    txtHealth =
        ui->Gen_Text(go, "txtHealth", {70, -30}, {90, 45}, glm::vec4(1.0f), kTopLeft, kTopLeft,
                     kTopLeft, ui->fntTahomaBold, 14, eng::TextAlign::MiddleCenter, "");
    // Makes a see-through panel carrying one value line, which starts at 0 until
    // RefreshRatioHealth sets it.
    auto line = [&](const char* name, float y, int type) {
        eng::GameObject* p = ui->Gen_Panel(go, name, {5, y}, {140, 30}, glm::vec4(0.0f), kTopLeft,
                                           kTopLeft, kTopLeft);
        auto* v = p->addComponent<Mbv_Ui_UnitValue>();
        v->InitComp(type, 0);
        return v;
    };
    scr_Ui_UnitValue_Health = line("pnlUnitValue_Health", -76, UnitValueType::HEALTH);
    scr_Ui_UnitValue_HealthMax = line("pnlUnitValue_HealthMax", -105, UnitValueType::HEALTHMAX);
    go->setActive(false);
}

void Mbv_Ui_UnitInfo::ShowComp(eng::GameObject* goUnit) {
    MbvUnit* unit = goUnit ? goUnit->getComponent<MbvUnit>() : nullptr;
    // Without a unit the card stays as it was, shown or hidden, with its former contents.
    if (!unit) return;
    // Rebuilds icon and name if the held unit is gone, if its id has changed or if another object
    // is passed. Showing the same unit again skips this and only refreshes the health and the
    // form.
    if (!scrUnit.get() || ccvShownUnitId != unit->ccvUnitId || scrUnit.get() != unit) {
        scrUnit = unit;
        ccvShownUnitId = unit->ccvUnitId;
        eng::GameObject* frame = pnlIcon.get();
        // The old icon goes at once, so that the frame does not hold two images named
        // "imgUnitIcon" when the new one is made.
        if (eng::Image* old = imgUnitIcon.get())
            old->gameObject().scene().destroyImmediate(&old->gameObject());
        // Cleared here because a unit with an empty icon path gets no new image.
        imgUnitIcon.reset();
        const std::string icon = Lib_ImagePaths::Get_ImagePath_By_Unit_Icon_01(
            unit->ccvUnitKindDetailId, unit->ccvRaceId);
        if (frame && !icon.empty())
            imgUnitIcon = AppCore::thePC_Ui->Gen_Image(
                frame, "imgUnitIcon", Get_UnitPos_By_UnitKindDetail(unit->ccvUnitKindDetailId),
                Get_UnitSize_By_UnitKindDetail(unit->ccvUnitKindDetailId), glm::vec4(1.0f),
                kTopLeft, kTopLeft, kTopLeft, icon);
        // The name is looked up by kind: kind 12 uses the key "UNIT_KIND_DETAIL_NM_12".
        Mbv_Ui_LangText::Bind(txtUnitName.get(),
                              "UNIT_KIND_DETAIL_NM_" + std::to_string(unit->ccvUnitKindDetailId));
    }
    gameObject().setActive(true);
    RefreshRatioHealth();
    OrginizeByDemegeable();
}

// The unit stays remembered, so showing the same one again need not rebuild its icon.
void Mbv_Ui_UnitInfo::HideComp() {
    gameObject().setActive(false);
}

void Mbv_Ui_UnitInfo::RefreshRatioHealth() {
    const MbvUnit* unit = scrUnit.get();
    if (!unit) return;
    // A maximum of 0 counts as an empty bar, which avoids dividing by zero. Health 30 of 120 gives
    // 0.25 and a bar 76 x 0.25 = 19 wide.
    const float ratio = unit->ccvHealthMax > 0 ? static_cast<float>(unit->ccvHealth) /
                                                     static_cast<float>(unit->ccvHealthMax)
                                               : 0.0f;
    // A unit below 0 health (destroyed) or above its maximum keeps the bar inside its frame.
    ccvRatioWidthCur = ccvRatioWidthMax * std::clamp(ratio, 0.0f, 1.0f);
    if (eng::GameObject* bar = pnlRatioHealth.get())
        eng::RectTransform::of(*bar)->setSizeDelta({ccvRatioWidthCur, ccvRatioHeight});
    // The numbers show the health as it is; the limits above apply to the bar alone.
    Mbv_Ui_LangText::BindNumber(txtHealth.get(), unit->ccvHealth);
    if (Mbv_Ui_UnitValue* v = scr_Ui_UnitValue_Health.get()) v->SetValue(unit->ccvHealth);
    if (Mbv_Ui_UnitValue* v = scr_Ui_UnitValue_HealthMax.get()) v->SetValue(unit->ccvHealthMax);
}

void Mbv_Ui_UnitInfo::OrginizeByDemegeable() {
    const MbvUnit* unit = scrUnit.get();
    // No unit counts as one that cannot be damaged, which gives the short card.
    const bool damageable = unit && unit->isDamageable;
    // Parts that do not exist enter the list as null and are skipped in the loop.
    for (eng::GameObject* go :
         {imgPercentBack.get(), pnlRatioHealth.get(),
          txtHealth.get() ? &txtHealth.get()->gameObject() : nullptr,
          scr_Ui_UnitValue_Health.get() ? &scr_Ui_UnitValue_Health.get()->gameObject() : nullptr,
          scr_Ui_UnitValue_HealthMax.get() ? &scr_Ui_UnitValue_HealthMax.get()->gameObject()
                                           : nullptr})
        if (go) go->setActive(damageable);
    // Only the height differs between the forms: 75 for the short card, the full height from
    // InitComp otherwise.
    if (eng::GameObject* back = pnlProfileBack.get())
        eng::RectTransform::of(*back)->setSizeDelta(
            damageable ? vecSizeDelta_ProfileBack
                       : glm::vec2(vecSizeDelta_ProfileBack.x, kShortCardHeight));
}

}  // namespace ih
