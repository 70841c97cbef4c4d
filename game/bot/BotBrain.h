#pragma once
// What the computer driver wants to do now, chosen from what it sees: fight what is near,
// retreat to a gift or a car service when hurt, visit the market when it can pay for what it
// needs, take up an energy capsule match, collect gifts, hunt the units that decide the
// district (the running mission lines first) and otherwise roam.

#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/bot/BotProgress.h"
#include "game/bot/BotView.h"

namespace ih {

struct BotGoal {
    std::string stName = "wait";  // the decision, as the summary line and the log show it
    bool hasPoint = false;
    glm::vec3 vecPoint{0.0f};
    bool hasTarget = false;
    BotUnitSeen theTarget;  // the unit to shoot at, when there is one
    bool isOpenMarket = false;
    bool isOpenMatch = false;
};

class BotBrain {
  public:
    BotGoal Decide(const BotView& v);

  private:
    BotGoal DecideGoal(const BotView& v);
    const BotUnitSeen* NearestEnemy(const BotView& v, float prmRange, bool prmOnlyCounted) const;

    bool isIgnored(int prmUnitId, int64_t prmNow) const;
    // Leaves a target alone for a while when attacking it does not lower its health.
    void WatchProgress(const BotUnitSeen& prmTarget, int64_t prmNow);

    BotProgress theProgress;
    std::vector<std::pair<int, int64_t>> lstIgnored;  // unit id, until that game second
    int ccvWatchedId = 0;
    int ccvWatchedHealth = 0;
    int64_t tmcWatched = 0;
    // Game seconds of the last market visit and match offer, so it does not ask every frame.
    int64_t tmcMarket = -1000;
    int64_t tmcMatch = -1000;
    int ccvDistrictId = 0;
    bool isRetreating = false;
    // The roaming point, when nothing else is left to do.
    glm::vec3 vecRoam{0.0f};
    int64_t tmcRoam = -1000;
};

}  // namespace ih
