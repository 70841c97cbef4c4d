#include "game/bot/BotBrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/bot/BotShopping.h"
#include "game/rules/GameEnums.h"

namespace ih {

namespace {

// Enemies nearer than this are fought whatever else the bot was doing.
constexpr float kEngageRange = 34.0f;
// Below this share of its maximum health the car goes to heal; above kHealedFraction it is
// back in the fight.
constexpr float kRetreatFraction = 0.3f;
constexpr float kHealedFraction = 0.6f;
constexpr float kGiftRange = 30.0f;
constexpr int64_t kMarketEvery = 20;
constexpr int64_t kMatchEvery = 90;
constexpr int64_t kRoamEvery = 25;
constexpr float kHuntRange = 1e6f;
// A target that has not lost health for this long is left alone for kIgnoreSeconds.
constexpr int64_t kNoProgressSeconds = 30;
constexpr int64_t kIgnoreSeconds = 90;

const glm::vec3& PlaceOf(const glm::vec3& prmPlace) {
    return prmPlace;
}
const glm::vec3& PlaceOf(const BotUnitSeen& prmUnit) {
    return prmUnit.vecPos;
}

// The nearest of the places the car has not given up on, into prmOut; false when none is left.
template <class T>
bool NearestOpenPlace(const BotView& v, const BotProgress& prmProgress,
                      const std::vector<T>& prmPlaces, glm::vec3& prmOut) {
    float bestDist = std::numeric_limits<float>::max();
    bool found = false;
    for (const T& p : prmPlaces) {
        const glm::vec3& pos = PlaceOf(p);
        const float d = BotFlatDistance(v.vecCarPos, pos);
        if (d < bestDist && !prmProgress.isIgnored(pos, v.ccvGameSecond)) {
            bestDist = d;
            prmOut = pos;
            found = true;
        }
    }
    return found;
}

}  // namespace

const BotUnitSeen* BotBrain::NearestEnemy(const BotView& v, float prmRange,
                                          bool prmOnlyCounted) const {
    const BotUnitSeen* best = nullptr;
    float bestDist = prmRange;
    for (const BotUnitSeen& e : v.lstEnemies) {
        if (prmOnlyCounted && !e.isCountedForFinishGame) continue;
        if (isIgnored(e.ccvUnitId, v.ccvGameSecond)) continue;
        if (prmRange >= kHuntRange && theProgress.isIgnored(e.vecPos, v.ccvGameSecond)) continue;
        // What is near is fought only when it can be shot at.
        if (prmRange < kHuntRange && !e.isInSight) continue;
        // A buried capsule is fought only once its match runs (it shows as live then).
        const float d = BotFlatDistance(v.vecCarPos, e.vecPos);
        if (d < bestDist) {
            bestDist = d;
            best = &e;
        }
    }
    return best;
}

bool BotBrain::isIgnored(int prmUnitId, int64_t prmNow) const {
    for (const auto& [id, until] : lstIgnored)
        if (id == prmUnitId && prmNow < until) return true;
    return false;
}

void BotBrain::WatchProgress(const BotUnitSeen& prmTarget, int64_t prmNow) {
    if (prmTarget.ccvUnitId != ccvWatchedId || prmTarget.ccvHealth < ccvWatchedHealth) {
        ccvWatchedId = prmTarget.ccvUnitId;
        ccvWatchedHealth = prmTarget.ccvHealth;
        tmcWatched = prmNow;
        return;
    }
    if (prmNow - tmcWatched < kNoProgressSeconds) return;
    // Out of reach, for now: try something else.
    lstIgnored.erase(std::remove_if(lstIgnored.begin(), lstIgnored.end(),
                                    [prmNow](const auto& e) { return e.second <= prmNow; }),
                     lstIgnored.end());
    lstIgnored.emplace_back(prmTarget.ccvUnitId, prmNow + kIgnoreSeconds);
    ccvWatchedId = 0;
}

BotGoal BotBrain::Decide(const BotView& v) {
    BotGoal g = DecideGoal(v);
    // Places it drives to (not the fights it is in) are given up when it gets no nearer.
    if (g.hasPoint && v.hasCar && g.stName != "attack")
        theProgress.Watch(g.vecPoint, v.vecCarPos, v.ccvGameSecond);
    return g;
}

BotGoal BotBrain::DecideGoal(const BotView& v) {
    BotGoal g;
    if (!v.isInArea) return g;
    if (v.ccvDistrictId != ccvDistrictId) {
        // A new district: every mark starts again.
        ccvDistrictId = v.ccvDistrictId;
        tmcMarket = tmcMatch = tmcRoam = -1000;
        theProgress.Clear();
        lstIgnored.clear();
    }
    if (v.isFightResultShown) {
        g.stName = v.ccvFightResult == FightResult::WIN ? "next" : "revive";
        return g;
    }
    if (v.isMenuShown) {
        g.stName = "menu";  // a person opened it; the bot waits
        return g;
    }
    if (v.isMarketShown) {
        g.stName = "market";
        return g;
    }
    if (v.isMatchStarterShown) {
        g.stName = "match";
        return g;
    }
    if (v.isPortalShown) {
        g.stName = "portal";
        return g;
    }
    if (v.ccvFightResult != 0 || !v.hasCar) {
        g.stName = "wait";
        return g;
    }
    const bool isHurt = v.healthFraction() < (isRetreating ? kHealedFraction : kRetreatFraction);
    isRetreating = false;
    if (isHurt && v.ccvGameSecond - tmcMarket >= kMarketEvery && BotShopping::isWorthVisit(v)) {
        tmcMarket = v.ccvGameSecond;
        g.stName = "market";
        g.isOpenMarket = true;
        return g;
    }
    if (v.isMatchNotifierShown && v.ccvGameSecond - tmcMatch >= kMatchEvery) {
        tmcMatch = v.ccvGameSecond;
        g.stName = "match";
        g.isOpenMatch = true;
        return g;
    }
    const BotUnitSeen* near = NearestEnemy(v, kEngageRange, false);
    if (isHurt) {
        // A place to heal: the nearest gift unit (the car services hand them out; a service
        // with no gift waiting heals nothing, so the car fights on instead).
        glm::vec3 heal;
        if (NearestOpenPlace(v, theProgress, v.lstGifts, heal)) {
            isRetreating = true;
            g.stName = "retreat";
            g.hasPoint = true;
            g.vecPoint = heal;
            // It still shoots what it passes.
            if (near) {
                g.hasTarget = true;
                g.theTarget = *near;
            }
            return g;
        }
    }
    if (near) {
        WatchProgress(*near, v.ccvGameSecond);
        g.stName = "attack";
        g.hasTarget = true;
        g.theTarget = *near;
        g.hasPoint = true;
        g.vecPoint = near->vecPos;
        return g;
    }
    // A gift close by is worth the detour while the car is not at full health.
    for (const BotUnitSeen& gift : v.lstGifts) {
        if (BotFlatDistance(v.vecCarPos, gift.vecPos) < kGiftRange &&
            v.ccvHealth < v.ccvHealthMax) {
            g.stName = "gift";
            g.hasPoint = true;
            g.vecPoint = gift.vecPos;
            return g;
        }
    }
    if (v.ccvGameSecond - tmcMarket >= kMarketEvery * 3 && BotShopping::isWorthVisit(v)) {
        tmcMarket = v.ccvGameSecond;
        g.stName = "market";
        g.isOpenMarket = true;
        return g;
    }
    // A ready energy capsule match: drive to its sign, where the notifier offers it.
    if (v.ccvGameSecond - tmcMatch >= kMatchEvery &&
        NearestOpenPlace(v, theProgress, v.lstReadyMatches, g.vecPoint)) {
        g.stName = "capsule";
        g.hasPoint = true;
        return g;
    }
    // The running mission lines first, then whatever else decides the district.
    if (NearestOpenPlace(v, theProgress, v.lstMissionCentres, g.vecPoint)) {
        g.stName = "mission";
        g.hasPoint = true;
        return g;
    }
    if (const BotUnitSeen* counted = NearestEnemy(v, std::numeric_limits<float>::max(), true)) {
        g.stName = "hunt";
        g.hasPoint = true;
        g.vecPoint = counted->vecPos;
        return g;
    }
    if (const BotUnitSeen* any = NearestEnemy(v, std::numeric_limits<float>::max(), false)) {
        g.stName = "hunt";
        g.hasPoint = true;
        g.vecPoint = any->vecPos;
        return g;
    }
    if (v.ccvGameSecond - tmcRoam >= kRoamEvery) {
        tmcRoam = v.ccvGameSecond;
        // Somewhere it has not been: toward the revive point, else across the district.
        vecRoam = v.hasRevivePoint ? v.vecRevivePoint : -v.vecCarPos;
    }
    g.stName = "roam";
    g.hasPoint = true;
    g.vecPoint = vecRoam;
    return g;
}

}  // namespace ih
