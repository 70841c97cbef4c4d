#pragma once
// What the computer driver wants to do now, chosen from what it sees, the way a good player
// plays: the units that decide the district first (struck from as far off as its weapons
// reach), fights only with what shoots at it or comes close, the market's repair or a gift
// when hurt, a look into the market when it can pay for what it needs, and otherwise the
// running mission lines, any enemy left, or a roam.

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
    // An attacking car closes in to this distance, then turns on the spot to point its guns.
    float ccvHoldDistance = 0.0f;
    bool isOpenMarket = false;
    bool isOpenMatch = false;
};

class BotBrain {
  public:
    // The decision for this frame; places it gets no nearer to are given up for a while.
    BotGoal Decide(const BotView& v);
    // The decision for this snapshot alone (a fresh brain gives the same goal for the same
    // view; the marks it keeps only spread market visits and give up fights that go nowhere).
    BotGoal DecideGoal(const BotView& v);

  private:
    // The nearest enemy (of those that decide the district, with prmOnlyCounted) not given up.
    const BotUnitSeen* NearestEnemy(const BotView& v, bool prmOnlyCounted) const;
    // The enemy that makes the car fight now: one in sight that came close, or, while the car
    // is under fire, the nearest one in sight within the guns' reach.
    const BotUnitSeen* Threat(const BotView& v) const;
    BotGoal Attack(const BotView& v, const BotUnitSeen& prmTarget, const char* prmName);

    bool isIgnored(int prmUnitId, int64_t prmNow) const;
    // Leaves a target alone for a while when attacking it does not lower its health.
    void WatchProgress(const BotUnitSeen& prmTarget, int64_t prmNow);

    BotProgress theProgress;
    std::vector<std::pair<int, int64_t>> lstIgnored;  // unit id, until that game second
    // Targets fought lately: the lowest health seen and the game seconds spent on each since.
    struct Watched {
        int ccvUnitId = 0;
        int ccvHealth = 0;
        int64_t ccvSpent = 0;
        int64_t tmcLast = 0;
    };
    std::vector<Watched> lstWatched;
    // Game seconds of the last market visit and match offer, so it does not ask every frame.
    int64_t tmcMarket = -1000;
    int64_t tmcMatch = -1000;
    int ccvDistrictId = 0;
    bool isRetreating = false;
    // When the retreat began (or was last found healing) and the health then; retreats are
    // left alone until tmcNoRetreatUntil.
    int64_t tmcRetreat = 0;
    int ccvRetreatHealth = 0;
    int64_t tmcNoRetreatUntil = 0;
    // The roaming point, when nothing else is left to do.
    glm::vec3 vecRoam{0.0f};
    int64_t tmcRoam = -1000;
};

}  // namespace ih
