/*
 * Turns the dialog shown in the view into at most one successful button press per call, and names
 * what it is doing. Handle runs once a frame: while a press is under way or settling it only
 * answers "press", otherwise it picks the first dialog that applies, the goal card ahead of the
 * rest. The presses go through the shared pointer, which the driver polls after Handle.
 */
#include "game/bot/BotDialogs.h"

#include <string>

#include "game/bot/BotShopping.h"
#include "game/rules/GameEnums.h"

namespace ih {

namespace {
constexpr int kSettleFrames = 3;
constexpr int kMaxPurchasesPerVisit = 6;

std::string MarketItemEnd(const BotPurchase& p) {
    // Types 2 and 5 give "pnlMarketItemLine_2_5/pnlMarketItem_2_5/btnPurchase".
    const std::string key =
        std::to_string(p.ccvMarketItemType) + "_" + std::to_string(p.ccvItemType);
    return "pnlMarketItemLine_" + key + "/pnlMarketItem_" + key + "/btnPurchase";
}
}  // namespace

std::string BotDialogs::Handle(const BotView& v) {
    if (thePointer.isBusy()) return "press";
    // Counts down only once the pointer is idle, so the three frames follow the end of the press.
    if (ccvSettleFrames > 0) {
        --ccvSettleFrames;
        return "press";
    }
    std::string doing;
    if (v.isGoalCardShown && thePointer.Click("pnlGoalCard", "btnClose"))
        doing = "goal card";
    else if (v.isFightResultShown)
        doing = HandleFightResult(v);
    else if (v.isMarketShown)
        doing = HandleMarket(v);
    else if (v.isMatchStarterShown)
        doing = HandleMatchStarter();
    else if (v.isPortalShown && thePointer.Click("pnlPortal", "btnClose"))
        doing = "portal";
    // The purchase limit is per visit: it starts again once the market is seen closed.
    if (!v.isMarketShown) ccvMarketPurchases = 0;
    if (thePointer.isBusy()) ccvSettleFrames = kSettleFrames;
    return doing;
}

std::string BotDialogs::HandleFightResult(const BotView& v) {
    if (v.ccvFightResult == FightResult::WIN) {
        thePointer.Click("pnlFightResult", "pnlFRB_NextGame/btnResult");
        return "next";
    }
    // Only the options it can pay have a button; the last one revives with the most health.
    const int n = BotPointer::Count("pnlFightResult", "pnlFRB_Revive/btnResult");
    // Indexes count from 0: with three buttons, index 2 is pressed.
    if (n > 0) thePointer.Click("pnlFightResult", "pnlFRB_Revive/btnResult", n - 1);
    return "revive";
}

std::string BotDialogs::HandleMarket(const BotView& v) {
    const BotPurchase p = BotShopping::Next(v);
    // Click comes last, so a failed press is not counted and the market is closed instead.
    if (p.ccvMarketItemType != 0 && ccvMarketPurchases < kMaxPurchasesPerVisit &&
        thePointer.Click("pnlMarket", MarketItemEnd(p), p.ccvColumn)) {
        ++ccvMarketPurchases;
        return "purchase";
    }
    thePointer.Click("pnlMarket", "btnClose");
    return "market";
}

std::string BotDialogs::HandleMatchStarter() {
    // The start button is there only when the car is strong enough for the match.
    if (!thePointer.Click("pnlMatchStarter", "btnStartMatch"))
        thePointer.Click("pnlMatchStarter", "btnClose");
    return "match";
}

bool BotDialogs::OpenMarket() {
    return thePointer.Click("", "btnMarket");
}

bool BotDialogs::OpenMatchStarter() {
    return thePointer.Click("pnlMatchNotifier", "btnOpen");
}

}  // namespace ih
