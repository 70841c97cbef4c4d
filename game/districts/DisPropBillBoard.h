/*
 * Describes a billboard as plain values: its kind and type ids, where it stands, how it is turned
 * and scaled, and the pose of its arrow. The constructor copies its arguments unchecked.
 */
#pragma once
// One billboard, optionally with a pointing arrow.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/rules/GameEnums.h"

namespace ih {

struct DisPropBillBoard {
    int ccvBillBoardKindId = BillBoardKind::NONE;
    int ccvBillBoardTypeId = BillBoardType::NONE;
    glm::vec3 vecPos{0.0f};
    float ccvRotY = 0.0f;
    float ccvScaleValue = 1.0f;
    // On by default, so a billboard without an arrow has to say so.
    bool isShowArrow = true;
    glm::vec3 vecPosArrow{0.0f};  // local to the billboard
    // glm::quat takes w first, so these values mean no rotation.
    glm::quat quaRotArrow{1.0f, 0.0f, 0.0f, 0.0f};

    DisPropBillBoard() = default;
    DisPropBillBoard(int prmBillBoardKindId, int prmBillBoardTypeId, const glm::vec3& prmPos,
                     float prmRotY, float prmScaleValue, bool prmIsShowArrow,
                     const glm::vec3& prmPosArrow, const glm::quat& prmRotArrow)
        : ccvBillBoardKindId(prmBillBoardKindId),
          ccvBillBoardTypeId(prmBillBoardTypeId),
          vecPos(prmPos),
          ccvRotY(prmRotY),
          ccvScaleValue(prmScaleValue),
          isShowArrow(prmIsShowArrow),
          vecPosArrow(prmPosArrow),
          quaRotArrow(prmRotArrow) {}
};

}  // namespace ih
