/*
 * Fills a race's starting record by appending units, mission lines, points and packs to its lists;
 * nothing is created on the map here. Units and mission points are placed from vecPosCenter, so
 * the centre must be set before they are added: it is read once, at the call. Lines and packs take
 * their position as given.
 */
#include "game/districts/DisPropRace.h"

namespace ih {

// With the centre at x 100, z 200 and offsets 5 and -10, the unit is stored at (105, 0, 190); the
// height of the centre is ignored.
void DisPropRace::AddUnit(int prmUnitKindDetailId, bool prmIsPlayer, float prmDisX, float prmDisZ,
                          const glm::quat& prmRot, bool prmIsCountedForFinishGame) {
    const glm::vec3 pos(vecPosCenter.x + prmDisX, 0.0f, vecPosCenter.z + prmDisZ);
    lstDisPropUnits.push_back(std::make_shared<DisPropUnit>(prmUnitKindDetailId, prmIsPlayer, pos,
                                                            prmRot, prmIsCountedForFinishGame));
}

std::shared_ptr<DisPropMissionLine> DisPropRace::AddMissionLine(
    int prmMissionLineId, int prmMissionLineTypeId, const glm::vec3& prmPos, int prmRadius,
    int prmUnitKindDetail, bool prmIsDecide, bool prmIsAutoAttack, bool prmIsShowRange,
    bool prmIsShowDesc, bool prmIsContinuous, int prmGenTot, int prmInvPause,
    const Price& prmPrice, std::shared_ptr<DisPropBillBoard> prmDisPropBillBoard) {
    auto line = std::make_shared<DisPropMissionLine>(
        prmMissionLineId, prmMissionLineTypeId, prmPos, prmRadius, prmUnitKindDetail, prmIsDecide,
        prmIsAutoAttack, prmIsShowRange, prmIsShowDesc, prmIsContinuous, prmGenTot, prmInvPause,
        prmPrice, std::move(prmDisPropBillBoard));
    // List and caller share the same line, so points added later through the returned pointer show
    // up in the list too.
    lstDisPropMissionLines.push_back(line);
    return line;
}

// The point goes straight into the line passed in, with no check that the line belongs to this
// race.
void DisPropRace::AddMissionPoint(DisPropMissionLine& prmML, int prmMissionPointTypeId, int prmDisX,
                                  int prmDisZ, int prmRadius, int prmUnitKindDetailId,
                                  int prmStartCount, int prmMaxCount, int prmScatterRadius) {
    const glm::vec3 pos(vecPosCenter.x + static_cast<float>(prmDisX), 0.0f,
                        vecPosCenter.z + static_cast<float>(prmDisZ));
    prmML.lstDisPropMissionPoints.push_back(std::make_shared<DisPropMissionPoint>(
        prmMissionPointTypeId, pos, prmRadius, prmUnitKindDetailId, prmStartCount, prmMaxCount,
        prmScatterRadius));
}

std::shared_ptr<DisPropPack> DisPropRace::AddPack(int prmPackId, int prmUnitKindDetail,
                                                  int prmCount, int prmScatterValue,
                                                  const glm::vec3& prmPos) {
    auto pack = std::make_shared<DisPropPack>(prmPackId, prmUnitKindDetail, prmCount,
                                              prmScatterValue, prmPos);
    lstDisPropPacks.push_back(pack);
    return pack;
}

}  // namespace ih
