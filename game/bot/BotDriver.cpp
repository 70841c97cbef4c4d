/*
 * Runs the bot for one frame: reads the game into a view, lets the dialogs and the brain work from
 * that same view, and turns the goal into steering and aiming. A shot chosen in Act is only
 * queued; the gunner's poll at the end presses its key, so it has to come after Act.
 */
#include "game/bot/BotDriver.h"

#include <cmath>
#include <cstdio>

#include "engine/platform/log.h"
#include "game/bot/BotSenses.h"

namespace ih {

namespace {
// An attacking car holds off at this distance from its target, inside the laser's reach.
constexpr float kAttackDistance = 22.0f;

// Height is left out: (12.4, 3, -7.6) reads (12, -8).
std::string Where(const glm::vec3& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.z);
    return buf;
}
}  // namespace

void BotDriver::Poll(eng::Input& prmInput, float prmFrameTime) {
    ccvClock += prmFrameTime;
    const BotView v = BotSenses::Read(prmFrameTime);
    BotGoal g;
    if (v.isInArea) {
        theRecord.Observe(v);
        const std::string dialog = theDialogs.Handle(v);
        // "revive" also comes back when there was no button to press, so the busy pointer tells
        // that a press began. While it stays busy Handle returns "press", which keeps one press
        // from counting twice.
        if (dialog == "revive" && theDialogs.Pointer().isBusy()) theRecord.CountRevive();
        g = theBrain.Decide(v);
        if (dialog.empty() || dialog != "press") Act(v, g);
    } else {
        theHelm.Release();
    }
    theDialogs.Pointer().Poll(prmInput);
    // Runs outside the area too, so a fire key still down from the last frame is let go.
    theGunner.Poll(prmInput);
}

void BotDriver::Act(const BotView& v, const BotGoal& g) {
    std::string state = g.stName;
    if (g.isOpenMarket) theDialogs.OpenMarket();
    if (g.isOpenMatch) theDialogs.OpenMatchStarter();
    if (!v.hasCar || v.anyDialogShown() || !g.hasPoint) {
        theHelm.Release();
    } else {
        const bool isInSight = g.hasTarget && g.theTarget.isInSight;
        // Only an attack in sight drives straight at the unit. A retreating car with its target in
        // sight keeps to the route and just aims in passing.
        const bool isAttack = isInSight && state == "attack";
        // Out of sight, the way goes round the walls (along the roads where it can).
        const glm::vec3 point =
            isAttack ? g.vecPoint : theNav.NextPoint(v.vecCarPos, g.vecPoint, ccvClock);
        const bool isBacking =
            theHelm.DriveTo(v, point, isAttack ? BotHelm::Pace::CLOSE : BotHelm::Pace::DRIVE,
                            isAttack ? kAttackDistance : 0.0f);
        if (isBacking) state = "unstick";
        if (isInSight) theGunner.Aim(v, g.theTarget);
    }
    SetState(state, v, g);
}

void BotDriver::SetState(const std::string& prmState, const BotView& v, const BotGoal& g) {
    // A decision is what it does and to what: a new target is a new decision.
    const int target = g.hasTarget ? g.theTarget.ccvUnitId : 0;
    // Going from unit 4 to unit 9 logs a line; the same unit with less health or in a new place
    // does not.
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
    }
    eng::log::info(line);
}

}  // namespace ih
