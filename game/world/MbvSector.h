#pragma once
// One ground sector: a flat textured quad of one stain, shown at one place of the sector grid
// or hidden and waiting to be reused.

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace ih {

class MbvSector : public eng::Component {
  public:
    void InitComp(int prmSectorId, int prmSectorX, int prmSectorZ, int prmSectorWidth,
                  int prmStainId);
    // Shows the sector at local (prmPosX, 0, prmPosZ) under the sectors' group. The tile
    // rotation is not applied: every sector is laid with the same orientation.
    void EnableComp(int prmSectorX, int prmSectorZ, int prmSectorWidth, float prmPosX,
                    float prmPosZ, int prmRotY);
    void DisableComp();

    int ccvSectorId = 0;
    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> qdSector;
    int ccvSectorX = 0;
    int ccvSectorZ = 0;
    int ccvWidth = 0;
    int ccvHeight = 0;
    int ccvStainId = 0;
    bool ccvIsEnable = false;

  private:
    void setSize(int prmSectorWidth);
};

}  // namespace ih
