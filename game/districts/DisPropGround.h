#pragma once
// One ground tile: the texture of one sector of the ground grid.

namespace ih {

struct DisPropGround {
    int ccvStainId = 0;  // 0 plain ground, 1..3 the stained grounds
    int ccvSectorX = 0;
    int ccvSectorZ = 0;
    int ccvRotY = 0;

    DisPropGround() = default;
    DisPropGround(int prmStainId, int prmSectorX, int prmSectorZ, int prmRotY)
        : ccvStainId(prmStainId),
          ccvSectorX(prmSectorX),
          ccvSectorZ(prmSectorZ),
          ccvRotY(prmRotY) {}
};

}  // namespace ih
