/*
 * Keeps a per-district tally from the view passed in each frame and logs one line on entry and one
 * on the win. A change of district id starts the counts afresh, except the wins, which add up.
 */
#include "game/bot/BotRecord.h"

#include <string>

#include "engine/platform/log.h"
#include "game/rules/GameEnums.h"

namespace ih {

void BotRecord::Observe(const BotView& v) {
    if (!v.isInArea) return;
    if (v.ccvDistrictId != ccvDistrictId) {
        ccvDistrictId = v.ccvDistrictId;
        tmcEntered = v.ccvGameSecond;
        ccvDeaths = 0;
        ccvRevives = 0;
        ccvPurchases = 0;
        wasLost = false;
        isWinLogged = false;
        eng::log::info("bot: district " + std::to_string(ccvDistrictId) + " entered at second " +
                       std::to_string(tmcEntered));
    }
    // The destroyed car stays where it was, a wreck: a death is the fight turning lost.
    const bool isLost = v.ccvFightResult == FightResult::LOST;
    // Only the step into LOST counts, so a wreck lying there for 300 frames is one death; another
    // needs a frame with a different result first.
    if (isLost && !wasLost) ++ccvDeaths;
    wasLost = isLost;
    if (v.ccvFightResult == FightResult::WIN && !isWinLogged) {
        isWinLogged = true;
        ++ccvWins;
        eng::log::info("bot: district " + std::to_string(ccvDistrictId) + " won in " +
                       std::to_string(v.ccvGameSecond - tmcEntered) + " game seconds, " +
                       std::to_string(ccvDeaths) + " deaths, " + std::to_string(ccvRevives) +
                       " revives, " + std::to_string(ccvPurchases) + " purchases");
    }
}

}  // namespace ih
