#pragma once
// The computer driver of the player's car (--autoplay). Each frame, in the input poll, it reads
// the game (BotSenses), decides (BotBrain), and acts only as a person can: the helm (BotHelm),
// the fire buttons (BotGunner) and the pointer on the dialogs (BotDialogs). Every change of
// decision is written to the log as one "bot: ..." line.

#include <string>

#include "game/bot/BotBrain.h"
#include "game/bot/BotDialogs.h"
#include "game/bot/BotGunner.h"
#include "game/bot/BotHelm.h"
#include "game/bot/BotNav.h"
#include "game/bot/BotRecord.h"

namespace eng {
class Input;
}

namespace ih {

class BotDriver {
  public:
    // Call once per frame after the frame's input began and before the interface takes the
    // pointer; `prmFrameTime` is the unscaled frame time.
    void Poll(eng::Input& prmInput, float prmFrameTime);
    // What the bot is doing now ("wait", "attack", "mission", ...).
    const std::string& StateName() const { return stState; }
    // Decisions changed so far.
    int DecisionCount() const { return ccvDecisionCount; }
    const BotRecord& Record() const { return theRecord; }

  private:
    // Marks the view under fire while the car keeps losing health.
    void NoteFire(BotView& v);
    void Act(const BotView& v, const BotGoal& g);
    void SetState(const std::string& prmState, const BotView& v, const BotGoal& g);

    BotBrain theBrain;
    BotHelm theHelm;
    BotGunner theGunner;
    BotDialogs theDialogs;
    BotRecord theRecord;
    BotNav theNav;
    float ccvClock = 0.0f;  // unscaled seconds since the bot started
    std::string stState = "wait";
    int ccvTargetId = 0;
    int ccvDecisionCount = 0;
    int ccvLastHealth = -1;
    float ccvSinceHit = 1e9f;  // unscaled seconds since the car last lost health
    int ccvUnsticks = 0;
    float ccvLastUnstick = -1e9f;
    float ccvByGridUntil = 0.0f;
};

}  // namespace ih
