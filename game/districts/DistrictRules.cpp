/*
 * Reads race and region label from the global player record, falling back to race 2 and the
 * English label while that pointer is null.
 */
#include "game/districts/DistrictRules.h"

#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"

namespace ih {

int DistrictRules::get_Player_RaceId() {
    return AppCore::theUser ? AppCore::theUser->RaceId : 2;
}

int DistrictRules::get_Default_Enemy_RaceId() {
    return Lib_Tools::get_Default_Enemy_RaceId();
}

std::string DistrictRules::GetRegionLabel_1_A() {
    // The null test comes first, guarding the read.
    const bool isTurkish = AppCore::theUser && AppCore::theUser->LangTypeId == LangType::TURKISH;
    return isTurkish ? "Büyük Arı Kovanı" : "Great Hive";
}

}  // namespace ih
