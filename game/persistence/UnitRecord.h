#pragma once

#include <glm/vec3.hpp>

namespace ih {

// What the save keeps of one unit. The units service fills one per registered unit, with
// `isSaveble` and the unit's kind (`ccvUnitKindId`, a `UnitKind`), which decide whether the
// unit is written at all; those two are not part of the text.
struct UnitRecord {
    int ccvUnitId = 0;
    int ccvRaceId = 0;
    int ccvUnitKindDetailId = 0;
    glm::vec3 vecPos{0.0f};
    glm::vec3 vecEuler{0.0f};  // degrees
    int ccvHealth = 0;
    int ccvHealthMax = 0;
    bool isCountedForFinishGame = false;
    int ccvPatrolId = 0;

    bool isSaveble = true;
    int ccvUnitKindId = 0;

    bool operator==(const UnitRecord&) const = default;
};

}  // namespace ih
