/*
 * Keeps one line of text in step with the number of deciding units left. InitComp makes the text
 * and has it rewritten through the language follower, while update compares the count each time
 * and calls Refresh only on a change. Refresh is the one place that writes the words and stores
 * the count they show.
 */
#include "game/ui/Mbv_Ui_GoalInfo.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/lang/MbvLangFollower.h"
#include "game/races/PrsCore_Races.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"
#include "game/ui/UiNumbers.h"

namespace ih {

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kGoalColor{1.0f, 0.62f, 0.55f, 1.0f};
constexpr float kFontSize = 17.0f;

// Gives 0 when there are no races, which Refresh words as the goal being done.
int decidingUnitsLeft() {
    return AppCore::thePC_Races ? AppCore::thePC_Races->Get_DecidingUnitsLeft() : 0;
}
}  // namespace

void Mbv_Ui_GoalInfo::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::Text* txt =
        ui->Gen_Text(&gameObject(), "txtGoal", {0, 0}, {0, 0}, kGoalColor, {0, 0}, {1, 1}, kCentre,
                     ui->fntTahomaBold, kFontSize, eng::TextAlign::MiddleCenter, "");
    txt->raycastTarget = false;
    txt->wrap = false;
    txtGoal = txt;
    eng::Weak<Mbv_Ui_GoalInfo> self(this);
    MbvLangFollower::Follow(txt->gameObject(), [self](eng::GameObject&) {
        if (self) self->Refresh();
    });
}

void Mbv_Ui_GoalInfo::update() {
    // The stored count starts at -1, so the first call writes the line even when the count is 0.
    if (decidingUnitsLeft() != ccvShownLeft) Refresh();
}

void Mbv_Ui_GoalInfo::Refresh() {
    eng::Text* txt = txtGoal.get();
    if (!txt) return;
    ccvShownLeft = decidingUnitsLeft();
    if (ccvShownLeft <= 0) {
        txt->text = UiLookups::Sentence("GOAL_DONE");
        return;
    }
    std::string line = UiLookups::Sentence("GOAL_LINE");
    const size_t at = line.find("{0}");
    if (at != std::string::npos) line.replace(at, 3, UiNumbers::Whole(ccvShownLeft));
    txt->text = line;
}

}  // namespace ih
