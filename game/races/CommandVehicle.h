#pragma once
// A race's or regiment's command to its vehicles. No rule of the game issues one.

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

struct CommandVehicle {
    bool isActive = false;
    bool isTargeted = false;
    int64_t tmcTargetStarted = 0;
    int64_t tmcTargetLast = 0;
    glm::vec3 tarPos{0.0f};
    eng::Weak<eng::GameObject> goTarget;
    int ccvTargetType = TargetType::NONE;
    int ccvTargetSourceKind = TargetSourceKind::NONE;
    int ccvCommandBehaviourType = CommandBehaviourType::OFFENSIVE;
};

}  // namespace ih
