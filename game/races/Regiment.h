#pragma once
// A group of a race's vehicles under a leader. No rule of the game forms one.

#include <glm/vec3.hpp>
#include <map>
#include <string>

#include "engine/scene/tracked.h"
#include "game/races/CommandVehicle.h"

namespace ih {

class MbvVehicle;

struct Regiment {
    int RegimentId = 0;
    int RaceId = 0;
    int ccvUnitKindDetail = 0;
    std::string RegimentName;  // "Team " + id
    int ccvTotStrAtt = 0;
    int ccvTotStrDef = 0;
    glm::vec3 vecCenterDefault{0.0f};
    eng::Weak<MbvVehicle> scrVehicle_Leader;
    int ccvUnitId_Leader = 0;
    std::map<int, eng::Weak<MbvVehicle>> dictVehicles;
    int MissionLineId = 0;
    int MissionPointId = 0;
    CommandVehicle theCommandVehicle;
};

}  // namespace ih
