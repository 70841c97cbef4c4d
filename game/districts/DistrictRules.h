#pragma once
// The few world constants and rules the district content depends on, kept in one place.

#include <string>

#include "game/rules/Lib_Tools.h"

namespace ih {

struct DistrictRules {
    // Length of one road step: road pieces line up on multiples of it.
    static constexpr float ccvRoadStep = 7.62f;
    // The uniform scale given to every wall.
    static constexpr float ccvWall_ScaleRatio = Lib_Tools::ccvWall_ScaleRatio;

    // The race that holds a district nobody owns: 2 when the player's race is 1, otherwise 1.
    // Without a player record the player's race is taken as 2.
    static int get_Default_Enemy_RaceId();
    // The player's race, 2 without a player record.
    static int get_Player_RaceId();
    // The sentence of a code in the player's language (the empty text without the sentence
    // table).
    static std::string GetSentence(const std::string& prmSentenceCode);
};

}  // namespace ih
