#include "game/bot/BotDriver.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/log.h"
#include "game/bot/BotSenses.h"

namespace ih {

namespace {
// The car counts as under fire for this many seconds after it lost health.
constexpr float kUnderFireSeconds = 4.0f;
// Stuck twice within kStuckAgainSeconds, the car keeps to the grid for kByGridSeconds.
constexpr float kStuckAgainSeconds = 15.0f;
constexpr float kByGridSeconds = 12.0f;
// How far ahead of the car's middle the thing it got stuck against stands.
constexpr float kStuckReach = 2.0f;

// Height is left out: (12.4, 3, -7.6) reads (12, -8).
std::string Where(const glm::vec3& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.z);
    return buf;
}
}  // namespace

void BotDriver::Poll(eng::Input& prmInput, float prmFrameTime) {
    ccvClock += prmFrameTime;
    BotView v = BotSenses::Read(prmFrameTime);
    NoteFire(v);
    BotGoal g;
    if (v.isInArea) {
        theRecord.Observe(v);
        const std::string dialog = theDialogs.Handle(v);
        if (dialog == "revive" && theDialogs.Pointer().isBusy()) theRecord.CountRevive();
        if (dialog == "purchase") theRecord.CountPurchase();
        g = theBrain.Decide(v);
        if (dialog.empty() || dialog != "press") Act(v, g);
    } else {
        theHelm.Release();
    }
    theDialogs.Pointer().Poll(prmInput);
    theGunner.Poll(prmInput);
}

void BotDriver::NoteFire(BotView& v) {
    if (!v.hasCar) {
        ccvLastHealth = -1;
        return;
    }
    if (ccvLastHealth >= 0 && v.ccvHealth < ccvLastHealth)
        ccvSinceHit = 0.0f;
    else if (!v.isPaused)
        ccvSinceHit += v.ccvFrameTime;
    ccvLastHealth = v.ccvHealth;
    v.isUnderFire = ccvSinceHit < kUnderFireSeconds;
}

void BotDriver::Act(const BotView& v, const BotGoal& g) {
    std::string state = g.stName;
    if (g.isOpenMarket) theDialogs.OpenMarket();
    if (g.isOpenMatch) theDialogs.OpenMatchStarter();
    if (!v.hasCar || v.anyDialogShown() || !g.hasPoint) {
        theHelm.Release();
    } else {
        // Stuck again soon after backing out: the straight way is not what it looks, so for a
        // while the car keeps to the grid's way round the walls.
        if (theHelm.UnstickCount() != ccvUnsticks) {
            ccvUnsticks = theHelm.UnstickCount();
            // What stopped it stands just off the end of the car it was driving on.
            const float side = theHelm.isStuckGoingForward() ? 1.0f : -1.0f;
            theNav.MarkBlocked(v.vecCarPos + v.vecCarForward * (kStuckReach * side));
            if (ccvClock - ccvLastUnstick < kStuckAgainSeconds)
                ccvByGridUntil = ccvClock + kByGridSeconds;
            ccvLastUnstick = ccvClock;
        }
        const bool isByGrid = ccvClock < ccvByGridUntil;
        theNav.SetAvoided(v.lstMissionCircles);
        const bool isInSight = g.hasTarget && g.theTarget.isInSight;
        const bool isAttack = isInSight && g.ccvHoldDistance > 0.0f && !isByGrid;
        const glm::vec3 aim = isInSight ? theGunner.AimPoint(v, g.theTarget) : g.vecPoint;
        // Out of sight, the way goes round the walls (along the roads where it can).
        const glm::vec3 point =
            isAttack ? aim : theNav.NextPoint(v.vecCarPos, g.vecPoint, ccvClock, isByGrid);
        const bool isBacking = theHelm.DriveTo(
            v, point, isAttack ? BotHelm::Pace::CLOSE : BotHelm::Pace::DRIVE, g.ccvHoldDistance);
        if (isBacking) state = "unstick";
        if (isInSight) theGunner.Aim(v, g.theTarget, aim);
    }
    SetState(state, v, g);
}

void BotDriver::SetState(const std::string& prmState, const BotView& v, const BotGoal& g) {
    // A decision is what it does and to what: a new target is a new decision.
    const int target = g.hasTarget ? g.theTarget.ccvUnitId : 0;
    if (prmState == stState && target == ccvTargetId) return;
    stState = prmState;
    ccvTargetId = target;
    ++ccvDecisionCount;
    std::string line = "bot: " + prmState + " second " + std::to_string(v.ccvGameSecond);
    if (g.hasTarget)
        line += " unit " + std::to_string(g.theTarget.ccvUnitId) + " kind " +
                std::to_string(g.theTarget.ccvUnitKind) + " health " +
                std::to_string(g.theTarget.ccvHealth);
    if (g.hasPoint) line += " at " + Where(g.vecPoint);
    if (v.hasCar) {
        char health[48];
        std::snprintf(health, sizeof health, " car %d/%d", v.ccvHealth, v.ccvHealthMax);
        line += health;
        line += " from " + Where(v.vecCarPos);
    }
    eng::log::info(line);
}

}  // namespace ih
