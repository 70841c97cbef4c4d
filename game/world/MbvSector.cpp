/*
 * Keeps the grid place, size and visibility of one reusable ground sector. EnableComp and
 * DisableComp switch the whole game object and leave the stain that InitComp stored alone.
 */
#include "game/world/MbvSector.h"

#include <glm/vec3.hpp>

namespace ih {

void MbvSector::setSize(int prmSectorWidth) {
    // Sector 0 is one unit wider than the others, so the grid has no gap at the origin.
    ccvWidth = prmSectorWidth + (ccvSectorX == 0 ? 1 : 0);
    ccvHeight = prmSectorWidth + (ccvSectorZ == 0 ? 1 : 0);
}

void MbvSector::InitComp(int prmSectorId, int prmSectorX, int prmSectorZ, int prmSectorWidth,
                         int prmStainId) {
    ccvSectorId = prmSectorId;
    ccvSectorX = prmSectorX;
    ccvSectorZ = prmSectorZ;
    ccvStainId = prmStainId;
    // setSize reads ccvSectorX and ccvSectorZ, so it must follow their assignment: sector (0, 3)
    // with width 20 becomes 21 by 20.
    setSize(prmSectorWidth);
}

void MbvSector::EnableComp(int prmSectorX, int prmSectorZ, int prmSectorWidth, float prmPosX,
                           float prmPosZ, int prmRotY) {
    (void)prmRotY;
    ccvSectorX = prmSectorX;
    ccvSectorZ = prmSectorZ;
    ccvIsEnable = true;
    setSize(prmSectorWidth);
    gameObject().transform().setLocalPosition(glm::vec3(prmPosX, 0.0f, prmPosZ));
    gameObject().setActive(true);
}

void MbvSector::DisableComp() {
    ccvIsEnable = false;
    // A hidden sector reads as (0, 0), so a search by grid place must test ccvIsEnable too.
    ccvSectorX = 0;
    ccvSectorZ = 0;
    gameObject().setActive(false);
}

}  // namespace ih
