#include "game/bot/BotBrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/bot/BotGunner.h"
#include "game/bot/BotShopping.h"
#include "game/rules/GameEnums.h"

namespace ih {

namespace {

// The enemy notices the car at 15: one in sight that came this close is fought.
constexpr float kThreatRange = 20.0f;
// Under fire, the car fights back at what it sees within its guns' reach.
constexpr float kDefendRange = 45.0f;
// Below this share of its maximum health the car goes to heal; above kHealedFraction it is
// back in the fight.
constexpr float kRetreatFraction = 0.3f;
constexpr float kHealedFraction = 0.5f;
// A gift further away than this is not worth a retreat.
constexpr float kHealRange = 100.0f;
// A retreat that has not healed half a gift's worth in this many game seconds is given up for
// kNoRetreatSeconds.
constexpr int64_t kRetreatPatience = 60;
constexpr int64_t kNoRetreatSeconds = 120;
// A gift with an enemy this near is not a place to heal at.
constexpr float kGuardedRange = 25.0f;
constexpr float kGiftRange = 30.0f;
constexpr int kGiftHealth = 400;
// A gift opens when it is shot: in sight, the car points its guns at it from this far off.
constexpr float kGiftShotDistance = 12.0f;
constexpr int64_t kMarketEvery = 20;
constexpr int64_t kMatchEvery = 90;
constexpr int64_t kRoamEvery = 25;
// A target that has not lost health for this long is left alone for kIgnoreSeconds.
constexpr int64_t kNoProgressSeconds = 30;
constexpr int64_t kIgnoreSeconds = 90;
constexpr size_t kWatchedUnits = 8;
constexpr float kAnywhere = std::numeric_limits<float>::max();

const glm::vec3& PlaceOf(const glm::vec3& prmPlace) {
    return prmPlace;
}
const glm::vec3& PlaceOf(const BotUnitSeen& prmUnit) {
    return prmUnit.vecPos;
}

// An enemy (the minimap shows them all) stands within kGuardedRange of the place.
bool isGuarded(const BotView& v, const glm::vec3& prmPlace) {
    for (const BotUnitSeen& e : v.lstEnemies)
        if (BotFlatDistance(e.vecPos, prmPlace) < kGuardedRange) return true;
    return false;
}

// The nearest of the places within prmRange the car has not given up on (and, with
// prmIsSafeOnly, that no enemy guards); nullptr when none is left.
template <class T>
const T* NearestOpen(const BotView& v, const BotProgress& prmProgress,
                     const std::vector<T>& prmPlaces, float prmRange = kAnywhere,
                     bool prmIsSafeOnly = false) {
    float bestDist = prmRange;
    const T* best = nullptr;
    for (const T& p : prmPlaces) {
        const glm::vec3& pos = PlaceOf(p);
        const float d = BotFlatDistance(v.vecCarPos, pos);
        if (d < bestDist && !prmProgress.isIgnored(pos, v.ccvGameSecond) &&
            !(prmIsSafeOnly && isGuarded(v, pos))) {
            bestDist = d;
            best = &p;
        }
    }
    return best;
}

// The same, the place into prmOut; false when none is left.
template <class T>
bool NearestOpenPlace(const BotView& v, const BotProgress& prmProgress,
                      const std::vector<T>& prmPlaces, glm::vec3& prmOut) {
    const T* best = NearestOpen(v, prmProgress, prmPlaces);
    if (best) prmOut = PlaceOf(*best);
    return best != nullptr;
}

BotGoal Named(const char* prmName) {
    BotGoal g;
    g.stName = prmName;
    return g;
}

BotGoal DriveTo(const char* prmName, const glm::vec3& prmPoint) {
    BotGoal g = Named(prmName);
    g.hasPoint = true;
    g.vecPoint = prmPoint;
    return g;
}

// Drives to the gift and, once it is in sight, shoots it open.
BotGoal TakeGift(const char* prmName, const BotUnitSeen& prmGift) {
    BotGoal g = DriveTo(prmName, prmGift.vecPos);
    if (prmGift.isInSight) {
        g.hasTarget = true;
        g.theTarget = prmGift;
        g.ccvHoldDistance = kGiftShotDistance;
    }
    return g;
}

}  // namespace

const BotUnitSeen* BotBrain::NearestEnemy(const BotView& v, bool prmOnlyCounted) const {
    const BotUnitSeen* best = nullptr;
    float bestDist = kAnywhere;
    for (const BotUnitSeen& e : v.lstEnemies) {
        if (prmOnlyCounted && !e.isCountedForFinishGame) continue;
        if (isIgnored(e.ccvUnitId, v.ccvGameSecond)) continue;
        if (theProgress.isIgnored(e.vecPos, v.ccvGameSecond)) continue;
        const float d = BotFlatDistance(v.vecCarPos, e.vecPos);
        if (d < bestDist) {
            bestDist = d;
            best = &e;
        }
    }
    return best;
}

const BotUnitSeen* BotBrain::Threat(const BotView& v) const {
    const float range = v.isUnderFire ? kDefendRange : kThreatRange;
    const BotUnitSeen* best = nullptr;
    float bestDist = range;
    for (const BotUnitSeen& e : v.lstEnemies) {
        // An energy capsule does not shoot; what cannot be shot at is not fought.
        if (e.ccvUnitKind == UnitKind::ENERGY || !e.isInSight) continue;
        if (isIgnored(e.ccvUnitId, v.ccvGameSecond)) continue;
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
    auto w = std::find_if(lstWatched.begin(), lstWatched.end(),
                          [&](const Watched& k) { return k.ccvUnitId == prmTarget.ccvUnitId; });
    if (w == lstWatched.end()) {
        if (lstWatched.size() >= kWatchedUnits) lstWatched.erase(lstWatched.begin());
        lstWatched.push_back({prmTarget.ccvUnitId, prmTarget.ccvHealth, 0, prmNow});
        return;
    }
    // Only the seconds spent on this target count, so that targets taken in turn (none of them
    // hit) are each given up in the end.
    if (prmNow - w->tmcLast <= 1) w->ccvSpent += prmNow - w->tmcLast;
    w->tmcLast = prmNow;
    if (prmTarget.ccvHealth < w->ccvHealth) {
        w->ccvHealth = prmTarget.ccvHealth;
        w->ccvSpent = 0;
        return;
    }
    if (w->ccvSpent < kNoProgressSeconds) return;
    // Out of reach, for now: try something else.
    lstIgnored.erase(std::remove_if(lstIgnored.begin(), lstIgnored.end(),
                                    [prmNow](const auto& e) { return e.second <= prmNow; }),
                     lstIgnored.end());
    lstIgnored.emplace_back(prmTarget.ccvUnitId, prmNow + kIgnoreSeconds);
    lstWatched.erase(w);
}

BotGoal BotBrain::Attack(const BotView& v, const BotUnitSeen& prmTarget, const char* prmName) {
    WatchProgress(prmTarget, v.ccvGameSecond);
    BotGoal g = DriveTo(prmName, prmTarget.vecPos);
    g.hasTarget = true;
    g.theTarget = prmTarget;
    g.ccvHoldDistance = BotGunner::HoldDistance(v, prmTarget);
    return g;
}

BotGoal BotBrain::Decide(const BotView& v) {
    BotGoal g = DecideGoal(v);
    // Places it drives to (not the fights it is in) are given up when it gets no nearer; a
    // gift that does not open is such a place too.
    const bool isFight = g.hasTarget && g.theTarget.ccvUnitType != UnitType::GIFTUNIT;
    if (g.hasPoint && v.hasCar && !isFight)
        theProgress.Watch(g.vecPoint, v.vecCarPos, v.ccvGameSecond);
    return g;
}

BotGoal BotBrain::DecideGoal(const BotView& v) {
    if (!v.isInArea) return Named("wait");
    if (v.ccvDistrictId != ccvDistrictId) {
        // A new district: every mark starts again.
        ccvDistrictId = v.ccvDistrictId;
        tmcMarket = tmcMatch = tmcRoam = -1000;
        theProgress.Clear();
        lstIgnored.clear();
        lstWatched.clear();
        isRetreating = false;
        tmcNoRetreatUntil = 0;
    }
    if (v.isFightResultShown)
        return Named(v.ccvFightResult == FightResult::WIN ? "next" : "revive");
    if (v.isMenuShown) return Named("menu");  // a person opened it; the bot waits
    if (v.isMarketShown) return Named("market");
    if (v.isMatchStarterShown) return Named("match");
    if (v.isPortalShown) return Named("portal");
    if (v.ccvFightResult != 0 || !v.hasCar) return Named("wait");

    const bool isHurt = v.healthFraction() < (isRetreating ? kHealedFraction : kRetreatFraction);
    const bool wasRetreating = isRetreating;
    isRetreating = false;
    const bool isMarketDue = v.ccvGameSecond - tmcMarket >= kMarketEvery;
    // The market repairs at once: the first stop when hurt and it can pay (the revive reserve
    // kept back).
    if (isHurt && isMarketDue && BotShopping::isWorthVisit(v)) {
        tmcMarket = v.ccvGameSecond;
        BotGoal g = Named("market");
        g.isOpenMarket = true;
        return g;
    }
    const BotUnitSeen* threat = Threat(v);
    // A retreat that heals nothing for a while is given up, and the car fights on.
    if (wasRetreating && v.ccvGameSecond - tmcRetreat >= kRetreatPatience) {
        if (v.ccvHealth < ccvRetreatHealth + kGiftHealth / 2)
            tmcNoRetreatUntil = v.ccvGameSecond + kNoRetreatSeconds;
        tmcRetreat = v.ccvGameSecond;
        ccvRetreatHealth = v.ccvHealth;
    }
    if (isHurt && v.ccvGameSecond >= tmcNoRetreatUntil) {
        // Else the nearest gift unit within reach (the car services hand them out); with none
        // the car fights on.
        if (const BotUnitSeen* heal = NearestOpen(v, theProgress, v.lstGifts, kHealRange, true)) {
            isRetreating = true;
            if (!wasRetreating) {
                tmcRetreat = v.ccvGameSecond;
                ccvRetreatHealth = v.ccvHealth;
            }
            BotGoal g = TakeGift("retreat", *heal);
            // It still shoots what comes for it on the way.
            if (threat) {
                g.hasTarget = true;
                g.theTarget = *threat;
                g.ccvHoldDistance = 0.0f;
            }
            return g;
        }
    }
    // The units that decide the district come first: struck as soon as a weapon reaches one in
    // sight.
    const BotUnitSeen* deciding = NearestEnemy(v, true);
    if (deciding && deciding->isInSight &&
        BotFlatDistance(v.vecCarPos, deciding->vecPos) <= BotGunner::Reach(v, *deciding))
        return Attack(v, *deciding, "strike");
    if (threat) return Attack(v, *threat, "attack");
    // A gift close by is worth the detour while the car misses more health than one gives.
    if (v.ccvHealth <= v.ccvHealthMax - kGiftHealth) {
        if (const BotUnitSeen* gift = NearestOpen(v, theProgress, v.lstGifts, kGiftRange))
            return TakeGift("gift", *gift);
    }
    if (v.ccvGameSecond - tmcMarket >= kMarketEvery * 3 && BotShopping::isWorthVisit(v)) {
        tmcMarket = v.ccvGameSecond;
        BotGoal g = Named("market");
        g.isOpenMarket = true;
        return g;
    }
    if (deciding) return DriveTo("hunt", deciding->vecPos);
    // Nothing on screen decides the district: the running mission lines, then anything left.
    glm::vec3 mission;
    if (NearestOpenPlace(v, theProgress, v.lstMissionCentres, mission))
        return DriveTo("mission", mission);
    // A capsule match adds guards for good and pays less than they cost: it is taken only when
    // nothing on screen decides the district.
    if (v.ccvGameSecond - tmcMatch >= kMatchEvery) {
        if (v.isMatchNotifierShown) {
            tmcMatch = v.ccvGameSecond;
            BotGoal g = Named("match");
            g.isOpenMatch = true;
            return g;
        }
        glm::vec3 sign;
        if (NearestOpenPlace(v, theProgress, v.lstReadyMatches, sign))
            return DriveTo("capsule", sign);
    }
    if (const BotUnitSeen* any = NearestEnemy(v, false)) return DriveTo("hunt", any->vecPos);
    if (v.ccvGameSecond - tmcRoam >= kRoamEvery) {
        tmcRoam = v.ccvGameSecond;
        // Somewhere it has not been: toward the revive point, else across the district.
        vecRoam = v.hasRevivePoint ? v.vecRevivePoint : -v.vecCarPos;
    }
    return DriveTo("roam", vecRoam);
}

}  // namespace ih
