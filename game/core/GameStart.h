#pragma once
// What a game starts with: the values that live for one game and that the command line (or a
// test) chooses before it begins. AppCore::Reset applies them all, so a game never inherits
// them from the one before; the district change keeps them, as it keeps the services.

#include <cstdint>
#include <optional>

#include "game/persistence/PlayerSettings.h"

namespace ih {

struct GameStart {
    // Our stand-in for the game engine's editor branch (--dev).
    bool developerMode = false;
    // A district to open fresh at the first main-scene start, whatever the store says.
    std::optional<int> districtId;
    // No goal card at a district's first opening (scripted runs and benchmarks).
    bool skipGoalCard = false;
    // The random source's seed (1 is the process's own).
    uint64_t seed = 1;
    // The settings in force (PlayerSettings::Get()): the defaults unless given.
    PlayerSettings settings;
};

}  // namespace ih
