#pragma once
// One unit to create: model, owner flag, placement and whether it decides the fight.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/rules/GameEnums.h"

namespace ih {

struct DisPropUnit {
    int ccvUnitKindDetail = UnitKindDetail::NONE;
    bool isPlayer = false;
    glm::vec3 vecPos{0.0f};
    glm::quat quaRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool isCountedForFinishGame = false;

    DisPropUnit() = default;
    DisPropUnit(int prmUnitKindDetail, bool prmIsPlayer, const glm::vec3& prmPos,
                const glm::quat& prmRot, bool prmIsCountedForFinishGame)
        : ccvUnitKindDetail(prmUnitKindDetail),
          isPlayer(prmIsPlayer),
          vecPos(prmPos),
          quaRot(prmRot),
          isCountedForFinishGame(prmIsCountedForFinishGame) {}
};

}  // namespace ih
