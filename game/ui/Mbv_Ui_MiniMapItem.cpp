/*
 * Ties a minimap picture to the thing it stands for and switches an info text on it on and off.
 * InitComp stores the references, InitInfo makes the text hidden, and ShowInfo and HideInfo can
 * change it only after that. Changing the text marks the maps' labels as dirty, so that it is
 * placed among the others on a later pass.
 */
#include "game/ui/Mbv_Ui_MiniMapItem.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/districts/DisPropMissionLine.h"
#include "game/ui/MiniMapLayout.h"
#include "game/ui/MiniMaps.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/units/MbvUnit.h"
#include "game/world/MbvRoad.h"
#include "game/world/MbvWall.h"

namespace ih {

using M = MiniMapLayout;

void Mbv_Ui_MiniMapItem::InitComp(int prmMiniMapItemType, MbvUnit* _scrUnit, MbvRoad* _scrRoad,
                                  std::shared_ptr<DisPropMissionLine> prmDisPropMissionLine,
                                  MbvWall* _scrWall) {
    ccvMiniMapItemType = prmMiniMapItemType;
    scrUnit = _scrUnit;
    scrRoad = _scrRoad;
    theDisPropMissionLine = std::move(prmDisPropMissionLine);
    scrWall = _scrWall;
    // The id is copied so that it can still be read once the weak scrUnit no longer leads to a
    // unit; without a unit it is left as it was.
    if (_scrUnit) ccvUnitId = _scrUnit->ccvUnitId;
}

void Mbv_Ui_MiniMapItem::InitInfo(float prmPadX, float prmPadY) {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::Text* txt =
        ui->Gen_Text(&gameObject(), "txtInfo", {prmPadX, prmPadY}, M::vecInfoSize, M::colDescText,
                     {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, ui->fntTahomaBold,
                     M::ccvDescFontSize, eng::TextAlign::MiddleCenter, "Mis");
    txt->raycastTarget = false;
    txtInfo = txt;
    txt->gameObject().setActive(false);
}

void Mbv_Ui_MiniMapItem::ShowInfo(const std::string& prmText) {
    eng::Text* txt = txtInfo.get();
    if (!txt) return;
    txt->text = prmText;
    txt->gameObject().setActive(true);
    MiniMaps::Each([](Mbv_Ui_MiniMap& m) { m.isLabelsDirty = true; });
}

void Mbv_Ui_MiniMapItem::HideInfo() {
    if (eng::Text* txt = txtInfo.get()) txt->gameObject().setActive(false);
    MiniMaps::Each([](Mbv_Ui_MiniMap& m) { m.isLabelsDirty = true; });
}

}  // namespace ih
