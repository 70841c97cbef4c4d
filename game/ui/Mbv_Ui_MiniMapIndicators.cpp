// The minimap's event indicators (patrols, energy capsule matches, hives) and the checks of
// its mission lines.

#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/districts/District.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/Mbv_Ui_MiniMapIndicator.h"
#include "game/ui/Mbv_Ui_MiniMapItem.h"
#include "game/ui/Mbv_Ui_Price.h"
#include "game/ui/MiniMapLayout.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

using M = MiniMapLayout;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopMiddle{0.5f, 1.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};

}  // namespace

// Builds one marker under the description layer: an outer panel at the place, an inner panel with
// the arc and line, and a description box with header and reward. The layout comes from the record
// when one is given, otherwise from the four layout arguments and the MiniMapLayout defaults.
// Without a description layer nothing is built and the result is null.
Mbv_Ui_MiniMapIndicator* Mbv_Ui_MiniMap::Add_Indicator(
    const std::string& prmNameCode, const glm::vec3& prmPos, float prmRotInd, float prmLineWidth,
    const glm::vec2& prmPosDesc, const glm::vec2& prmSizeDesc,
    const DisPropMapIndicator* prmDisPropMapIndicator, const Price& prmPrice,
    const std::string& prmLabel, const std::string& prmLabelCode) {
    eng::GameObject* layer = genoDesc.get();
    if (!layer) return nullptr;
    const DisPropMapIndicator* r = prmDisPropMapIndicator;
    // A record replaces the arguments as a whole: with one present, prmRotInd, prmLineWidth,
    // prmPosDesc and prmSizeDesc are not read, even where the record holds zeros.
    const float rotInd = r ? r->ccvRotInd : prmRotInd;
    const float lineWidth = r ? r->ccvLineWidth : prmLineWidth;
    const glm::vec2 posDesc = r ? r->vecPosDesc : prmPosDesc;
    const glm::vec2 sizeDesc = r ? r->vecSizeDesc : prmSizeDesc;
    const float posXArc = r ? r->ccvPosXArc : M::ccvDefPosXArc;
    const float posXLine = r ? r->ccvPosXLine : M::ccvDefPosXLine;
    const glm::vec2 posPrice = r ? r->vecPosPrice : M::vecDefPosPrice;

    PrsCore_Ui* ui = AppCore::thePC_Ui;
    const glm::vec3 p = getPos_By_Ratio(prmPos);
    eng::GameObject* outer = NewPanel(layer, "pnlIndicator_" + prmNameCode, {p.x, p.y},
                                      M::vecIndicatorSize, M::colClear);
    auto* ind = outer->addComponent<Mbv_Ui_MiniMapIndicator>();

    // Only this inner panel is turned by rotInd, so the arc and line swing round the place while
    // the description box, a child of the outer panel, stays level.
    eng::GameObject* inner = NewPanel(outer, "pnlInner", {0, 0}, M::vecAnchorSize, M::colClear);
    inner->transform().setLocalRotation(eng::quatFromEuler({0.0f, 0.0f, rotInd}));
    eng::Image* arc = ui->Gen_Image(
        inner, "imgIndArc", {posXArc, 0}, M::vecIndArcSize, M::colIndArc, kCentre, kCentre, kCentre,
        Lib_ImagePaths::Get_ImagePath_By_MiniMap_Indicator("Indicator_01a"));
    arc->raycastTarget = false;
    // A panel is placed by its middle, so half the width is added to make posXLine the line's near
    // end: posXLine 10 and width 40 give a middle at 30 and a line from 10 to 50.
    NewPanel(inner, "pnlIndLine", {posXLine + lineWidth / 2.0f, 0},
             {lineWidth, M::ccvIndLineHeight}, M::colIndLine);

    eng::GameObject* desc = NewPanel(outer, "pnlDesc", posDesc, sizeDesc, M::colIndDesc);
    eng::Text* header = ui->Gen_Text(desc, "txtHeader", M::vecHeaderPos, sizeDesc, M::colDescText,
                                     kTopMiddle, kTopMiddle, kTopMiddle, ui->fntTahomaBold,
                                     M::ccvDescFontSize, eng::TextAlign::UpperCenter, "Header");
    header->raycastTarget = false;
    header->text = prmLabel;
    // A label given by its sentence follows a language switch.
    if (!prmLabelCode.empty()) Mbv_Ui_LangText::Bind(header, prmLabelCode);
    // The reward row grows rightwards from its left end, which the position places inside the
    // description box (a pivot at the middle would start the row left of the box).
    eng::GameObject* price =
        NewPanel(desc, "pnlPrice", posPrice, M::vecIndPriceSize, M::colClear, kTopMiddle);
    eng::RectTransform::of(*price)->setPivot(kTopLeft);
    price->transform().setLocalScale({M::ccvIndPriceScale, M::ccvIndPriceScale, 1.0f});
    price->addComponent<Mbv_Ui_Price>()->InitComp(prmPrice);

    // The stored name is the object's full name, prefix included, since Destroy_Indicator_By_Name
    // searches the layer for that: name code Patrol_7 is kept as pnlIndicator_Patrol_7.
    ind->InitComp(outer->name(), prmPrice, arc);
    // Its words keep their size at any zoom, and find their place at the end of the frame.
    outer->transform().setLocalScale({1.0f / ccvZoom, 1.0f / ccvZoom, 1.0f});
    isLabelsDirty = true;
    return ind;
}

Mbv_Ui_MiniMapIndicator* Mbv_Ui_MiniMap::Add_Indicator_Patrol(DisPropPatrol& prmDisPropPatrol) {
    const MbvVehicle* vehicle = prmDisPropPatrol.scrVehicle.get();
    // A vehicle that is gone or already being destroyed gets no marker. The position is read once
    // in this call; the marker is not attached to the vehicle.
    if (!vehicle || vehicle->gameObject().isDestroying()) return nullptr;
    return Add_Indicator("Patrol_" + std::to_string(prmDisPropPatrol.ccvPartolId),
                         vehicle->transform().position(), M::ccvEventRotInd, M::ccvEventLineWidth,
                         M::vecEventPosDesc, M::vecEventSizeDesc, nullptr,
                         prmDisPropPatrol.thePrice, "", "MISSION_DESC_INFO_PATROL");
}

Mbv_Ui_MiniMapIndicator* Mbv_Ui_MiniMap::Add_Indicator_MathchEnergy(
    DisPropMatchEnergy& prmMathEnergy, const MbvUnit* prmBuilding) {
    if (!prmBuilding || prmBuilding->gameObject().isDestroying()) return nullptr;
    // The first call for a match makes its layout record and keeps it in the match, so later calls
    // lay the marker out from the same record and take no further id. As the record is set by the
    // time Add_Indicator runs, the zeros and empty vectors passed there are not read.
    if (!prmMathEnergy.theDisPropMapIndicator) {
        District* d = CurrentDistrict();
        // The counter is raised before it is used: a last id of 4 gives this record 5 and leaves 5
        // stored. Without a district the id is 0.
        const int id = d ? ++d->ccvLast_DisPropMapIndicatorId : 0;
        prmMathEnergy.theDisPropMapIndicator = std::make_shared<DisPropMapIndicator>(
            id, M::ccvEventRotInd, M::ccvEventLineWidth, M::vecEventPosDesc, M::vecEventSizeDesc,
            M::ccvDefPosXArc, M::ccvDefPosXLine, M::vecDefPosPrice);
    }
    return Add_Indicator("MatchEnergy_" + std::to_string(prmMathEnergy.ccvDisPropMatchEnergyId),
                         prmBuilding->transform().position(), 0.0f, 0.0f, {}, {},
                         prmMathEnergy.theDisPropMapIndicator.get(), prmMathEnergy.thePrice, "",
                         "MISSION_DESC_INFO_PATROL");
}

void Mbv_Ui_MiniMap::Destroy_Indicator_By_Name(const std::string& prmName) {
    eng::GameObject* layer = genoDesc.get();
    if (!layer) return;
    if (eng::GameObject* go = layer->findChild(prmName)) go->scene().destroy(go);
    isLabelsDirty = true;
}

// Hides the DEFEND_UNIT lines that have no unit of the default enemy race and the line's kind left
// within their search radius. Hiding changes only active states, so the dictionary is not altered
// while it is walked. A later count above zero does not bring a line back here.
void Mbv_Ui_MiniMap::Check_All_MissionLines() {
    PrsCore_Units* units = AppCore::thePC_Units;
    if (!units) return;
    for (const auto& [key, weak] : dictMiniMapItems) {
        Mbv_Ui_MiniMapItem* item = weak.get();
        if (!item || item->ccvMiniMapItemType != MiniMapItemType::MISSION_LINE) continue;
        const DisPropMissionLine* ml = item->theDisPropMissionLine.get();
        if (!ml || ml->MissionLineTypeId != MissionLineType::DEFEND_UNIT) continue;
        const int count = units->Get_UnitCount_NearToPos(ml->vecPos, ml->ccvCenterUnitSearchRadius,
                                                         Lib_Tools::get_Default_Enemy_RaceId(),
                                                         UnitKind::NONE, ml->ccvUnitKindDetail);
        if (count == 0) HideMisisonLine(item);
    }
}

void Mbv_Ui_MiniMap::HideMisisonLine(Mbv_Ui_MiniMapItem* scr_Ui_MiniMapItem) {
    if (!scr_Ui_MiniMapItem) return;
    scr_Ui_MiniMapItem->gameObject().setActive(false);
    const DisPropMissionLine* ml = scr_Ui_MiniMapItem->theDisPropMissionLine.get();
    eng::GameObject* layer = genoDesc.get();
    if (!ml || !layer) return;
    if (eng::GameObject* desc =
            layer->findChild("pnlDescMission_" + std::to_string(ml->MissionLineId)))
        desc->setActive(false);
}

}  // namespace ih
