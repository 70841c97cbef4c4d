#pragma once
// The starting record of one race in a district: its amounts, its units, mission lines and
// packs.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "game/districts/DisPropBillBoard.h"
#include "game/districts/DisPropMissionLine.h"
#include "game/districts/DisPropPack.h"
#include "game/rules/Price.h"
#include "game/districts/DisPropUnit.h"

namespace ih {

class DisPropRace {
  public:
    glm::vec3 vecPosCenter{0.0f};  // origin of the offsets of AddUnit and AddMissionPoint
    Price theSouPro_Area;
    Price theSouCur_Area;
    std::vector<std::shared_ptr<DisPropUnit>> lstDisPropUnits;
    std::vector<std::shared_ptr<DisPropMissionLine>> lstDisPropMissionLines;
    std::vector<std::shared_ptr<DisPropPack>> lstDisPropPacks;

    // A unit at (centre.x + prmDisX, 0, centre.z + prmDisZ).
    void AddUnit(int prmUnitKindDetailId, bool prmIsPlayer, float prmDisX, float prmDisZ,
                 const glm::quat& prmRot, bool prmIsCountedForFinishGame);
    std::shared_ptr<DisPropMissionLine> AddMissionLine(
        int prmMissionLineId, int prmMissionLineTypeId, const glm::vec3& prmPos, int prmRadius,
        int prmUnitKindDetail, bool prmIsDecide, bool prmIsAutoAttack, bool prmIsShowRange,
        bool prmIsShowDesc, bool prmIsContinuous, int prmGenTot, int prmInvPause,
        const Price& prmPrice, std::shared_ptr<DisPropBillBoard> prmDisPropBillBoard);
    // A garrison point of prmML at the offset (centre.x + prmDisX, 0, centre.z + prmDisZ),
    // which the line reads relative to its own position.
    void AddMissionPoint(DisPropMissionLine& prmML, int prmMissionPointTypeId, int prmDisX,
                         int prmDisZ, int prmRadius, int prmUnitKindDetailId, int prmStartCount,
                         int prmMaxCount, int prmScatterRadius);
    std::shared_ptr<DisPropPack> AddPack(int prmPackId, int prmUnitKindDetail, int prmCount,
                                         int prmScatterValue, const glm::vec3& prmPos);
};

}  // namespace ih
