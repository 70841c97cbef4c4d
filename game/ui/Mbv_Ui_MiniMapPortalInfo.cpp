/*
 * Shows one portal on a minimap as a text label and a picture, both coloured by whether the portal
 * is active. InitComp keeps the shared portal record and creates the text once; Set_PortalInfo may
 * then run after each change of state, replacing the picture and recolouring the text. Without a
 * portal both methods leave the object empty.
 */
#include "game/ui/Mbv_Ui_MiniMapPortalInfo.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/districts/DisPropPortal.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/MiniMapLayout.h"
#include "game/ui/PrsCore_Ui.h"

namespace ih {

using M = MiniMapLayout;

void Mbv_Ui_MiniMapPortalInfo::InitComp(std::shared_ptr<DisPropPortal> prmDisPropPortal) {
    theDisPropPortal = std::move(prmDisPropPortal);
    if (!theDisPropPortal) return;
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    // "Portal" is the same word in Turkish.
    const std::string label = "Portal " + std::to_string(theDisPropPortal->ccvPortalId);
    eng::Text* txt =
        ui->Gen_Text(&gameObject(), "txtLabel", {0, 0}, M::vecLabelSize,
                     theDisPropPortal->isActive ? M::colPortalActive : M::colPortalInactive,
                     {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, ui->fntTahomaBold,
                     M::ccvPortalFontSize, eng::TextAlign::MiddleCenter, label);
    txt->raycastTarget = false;
    txtLabel = txt;
}

void Mbv_Ui_MiniMapPortalInfo::Set_PortalInfo() {
    const DisPropPortal* portal = theDisPropPortal.get();
    if (!portal) return;
    // The picture is rebuilt rather than changed, so the previous one has to go first; otherwise
    // old pictures would pile up under the label.
    if (eng::Image* old = imgPortalInfo.get()) gameObject().scene().destroy(&old->gameObject());
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    const std::string picture = Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item(
        portal->ccvUnitKindDetailId, Lib_Tools::get_Default_Enemy_RaceId(), "");
    eng::Image* img = ui->Gen_Image(
        &gameObject(), "imgPortalInfo_" + std::to_string(portal->ccvPortalId), M::vecPortalImagePos,
        M::vecPortalImageSize, portal->isActive ? M::colWhite : M::colPortalImageInactive,
        {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, picture);
    img->raycastTarget = false;
    // Remembered so that the next call can find and destroy this picture.
    imgPortalInfo = img;
    // InitComp set the colour once from the state at that time; this keeps the text in step with
    // the picture.
    if (eng::Text* txt = txtLabel.get())
        txt->color = portal->isActive ? M::colPortalActive : M::colPortalInactive;
}

}  // namespace ih
