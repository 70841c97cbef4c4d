#pragma once
// The area interface's small and big minimap as the area events reach them (none outside an
// area or before the interface is built).

#include <string>

#include "engine/ui/graphic.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/Mbv_Ui_MiniMapIndicator.h"

namespace ih {

struct EventMiniMaps {
    static Mbv_Ui_MiniMap* Small() {
        MbvUi_ScnArea* ui = root();
        return ui ? ui->scr_Ui_MiniMap_Small.get() : nullptr;
    }
    static Mbv_Ui_MiniMap* Big() {
        MbvUi_ScnArea* ui = root();
        return ui ? ui->scr_Ui_MiniMap_Big.get() : nullptr;
    }
    // Removes the indicator from the minimap by its name and forgets it.
    static void DropIndicator(Mbv_Ui_MiniMap* prmMap, eng::Weak<Mbv_Ui_MiniMapIndicator>& prmInd) {
        if (Mbv_Ui_MiniMapIndicator* ind = prmInd.get())
            if (prmMap) prmMap->Destroy_Indicator_By_Name(ind->ccvName);
        prmInd.reset();
    }

  private:
    static MbvUi_ScnArea* root() {
        MbvCore_ScnArea* area = AppCore::crArea.get();
        return area ? area->theUi.get() : nullptr;
    }
};

}  // namespace ih
