/*
 * Static lookups for the player's race, the default enemy race and localized sentences; the user
 * and language pointers are tested on each call, so either may be null.
 */
#include "game/districts/DistrictRules.h"

#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/rules/Lib_Tools.h"

namespace ih {

int DistrictRules::get_Player_RaceId() {
    return AppCore::theUser ? AppCore::theUser->RaceId : 2;
}

int DistrictRules::get_Default_Enemy_RaceId() {
    return Lib_Tools::get_Default_Enemy_RaceId();
}

std::string DistrictRules::GetSentence(const std::string& prmSentenceCode) {
    return AppCore::thePC_Lang ? AppCore::thePC_Lang->GetSent(prmSentenceCode) : std::string();
}

}  // namespace ih
