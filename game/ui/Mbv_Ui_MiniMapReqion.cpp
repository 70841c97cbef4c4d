/*
 * Puts a region's name on the map as one centred text, which follows the language when the region
 * has a sentence code.
 */
#include "game/ui/Mbv_Ui_MiniMapReqion.h"

#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/districts/DisPropRegion.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/MiniMapLayout.h"
#include "game/ui/PrsCore_Ui.h"

namespace ih {

using M = MiniMapLayout;

void Mbv_Ui_MiniMapReqion::InitComp(std::shared_ptr<DisPropRegion> prmDisPropRegion) {
    theDisPropRegion = std::move(prmDisPropRegion);
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    // Without a region the text is still made, with no words, so txtLabel is set either way.
    // Arrange_Labels looks the text up by the name txtLabel and leaves out a region without it.
    const std::string label = theDisPropRegion ? theDisPropRegion->ccvLabel : std::string();
    eng::Text* txt = ui->Gen_Text(&gameObject(), "txtLabel", {0, 0}, M::vecLabelSize, M::colRegion,
                                  {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, ui->fntTahoma,
                                  M::ccvRegionFontSize, eng::TextAlign::MiddleCenter, label);
    txt->raycastTarget = false;
    // A label read from the sentences follows a language switch made during play.
    if (theDisPropRegion && !theDisPropRegion->ccvLabelCode.empty())
        Mbv_Ui_LangText::Bind(txt, theDisPropRegion->ccvLabelCode);
    txtLabel = txt;
}

}  // namespace ih
