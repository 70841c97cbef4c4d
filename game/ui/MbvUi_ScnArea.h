#pragma once
// Root of the area interface (canvas "cvsUi"). Its panels arrive with the interface subsystem;
// the start-up and the dispatch already call the places they will fill.

#include "engine/scene/component.h"

namespace ih {

class MbvUi_ScnArea : public eng::Component {
  public:
    void InitComp() {}
    void RefreshPlayerPrice(int prmRaceId) { (void)prmRaceId; }
    void ConfigMiniMaps() {}
    // The small minimap's Refresh_MiniMap, then the big minimap's.
    void Refresh_MiniMaps() {}
};

}  // namespace ih
