/*
 * Holds placement values for the parts of one indicator: arc, line, description and price.
 */
#pragma once
// Layout of an event's minimap indicator, in minimap interface units.

#include <glm/vec2.hpp>

namespace ih {

struct DisPropMapIndicator {
    int ccvDisPropMapIndicatorId = 0;
    float ccvRotInd = 0.0f;  // degrees about the map's z axis
    float ccvLineWidth = 0.0f;
    glm::vec2 vecPosDesc{0.0f};
    glm::vec2 vecSizeDesc{0.0f};
    float ccvPosXArc = 0.0f;
    float ccvPosXLine = 0.0f;
    glm::vec2 vecPosPrice{0.0f};

    // Leaves the line width and description size at zero, so both need setting afterwards.
    DisPropMapIndicator() = default;
    // Neighbouring arguments share types, so a swapped pair such as prmPosXArc and prmPosXLine
    // still compiles.
    DisPropMapIndicator(int prmId, float prmRotInd, float prmLineWidth, const glm::vec2& prmPosDesc,
                        const glm::vec2& prmSizeDesc, float prmPosXArc, float prmPosXLine,
                        const glm::vec2& prmPosPrice)
        : ccvDisPropMapIndicatorId(prmId),
          ccvRotInd(prmRotInd),
          ccvLineWidth(prmLineWidth),
          vecPosDesc(prmPosDesc),
          vecSizeDesc(prmSizeDesc),
          ccvPosXArc(prmPosXArc),
          ccvPosXLine(prmPosXLine),
          vecPosPrice(prmPosPrice) {}
};

}  // namespace ih
