#pragma once
// The two minimaps of the area interface, for the services that feed them: each is none
// outside the area scene or before the interface exists. Callers that add content ask the
// small map first, then the big one.

#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_MiniMap.h"

namespace ih {

class MiniMaps {
  public:
    MiniMaps() = delete;

    static Mbv_Ui_MiniMap* Small() {
        const MbvUi_ScnArea* ui = Root();
        return ui ? ui->scr_Ui_MiniMap_Small.get() : nullptr;
    }
    static Mbv_Ui_MiniMap* Big() {
        const MbvUi_ScnArea* ui = Root();
        return ui ? ui->scr_Ui_MiniMap_Big.get() : nullptr;
    }
    // Calls fn on the small map, then on the big one (each only where it exists).
    template <class Fn>
    static void Each(Fn&& fn) {
        if (Mbv_Ui_MiniMap* m = Small()) fn(*m);
        if (Mbv_Ui_MiniMap* m = Big()) fn(*m);
    }

  private:
    static MbvUi_ScnArea* Root() {
        MbvCore_ScnArea* area = AppCore::crArea.get();
        return area ? area->theUi.get() : nullptr;
    }
};

}  // namespace ih
