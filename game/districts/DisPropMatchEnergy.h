#pragma once
// An energy capsule match: a buried capsule beside two signs, the units it releases, the
// reward and the entry requirement. The match service gives it its run-time state.

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "game/districts/DisPropMapIndicator.h"
#include "game/rules/Price.h"
#include "game/districts/DisPropRoadSign.h"
#include "game/districts/DisPropUnit.h"
#include "game/districts/MatchUnitItem.h"

namespace ih {

struct DisPropMatchEnergy {
    int ccvDisPropMatchEnergyId = 0;
    int ccvMatchType = 0;
    glm::vec3 vecPos{0.0f};
    glm::vec3 vecPosPlayerStart{0.0f};  // offset from vecPos
    float valPlayerRotY = 0.0f;
    std::shared_ptr<DisPropRoadSign> theDisPropRoadSign1;  // position is an offset from vecPos
    std::shared_ptr<DisPropRoadSign> theDisPropRoadSign2;
    std::shared_ptr<DisPropUnit> theDisPropUnit;  // the capsule; position is an offset
    std::shared_ptr<DisPropMapIndicator> theDisPropMapIndicator;  // may be none
    std::vector<MatchUnitItem> lstMatchUnitItems;
    int invMatch = 0;
    Price thePrice;
    int reqHealthMax = 0;

    DisPropMatchEnergy(int prmId, int prmMatchType, const glm::vec3& prmPos,
                       const glm::vec3& prmPosPlayerStart, float prmPlayerRotY,
                       std::shared_ptr<DisPropRoadSign> prmDisPropRoadSign1,
                       std::shared_ptr<DisPropRoadSign> prmDisPropRoadSign2,
                       std::shared_ptr<DisPropUnit> prmDisPropUnit,
                       std::shared_ptr<DisPropMapIndicator> prmDisPropMapIndicator, int prmInvMatch,
                       const Price& prmPrice, int prmReqHealthMax)
        : ccvDisPropMatchEnergyId(prmId),
          ccvMatchType(prmMatchType),
          vecPos(prmPos),
          vecPosPlayerStart(prmPosPlayerStart),
          valPlayerRotY(prmPlayerRotY),
          theDisPropRoadSign1(std::move(prmDisPropRoadSign1)),
          theDisPropRoadSign2(std::move(prmDisPropRoadSign2)),
          theDisPropUnit(std::move(prmDisPropUnit)),
          theDisPropMapIndicator(std::move(prmDisPropMapIndicator)),
          invMatch(prmInvMatch),
          thePrice(prmPrice),
          reqHealthMax(prmReqHealthMax) {}

    void AddMatchUnitItem(int prmUnitKindDetail, int prmCount) {
        lstMatchUnitItems.emplace_back(prmUnitKindDetail, prmCount);
    }
};

}  // namespace ih
