/*
 * Puts a card over the whole screen when a district is opened for the first time and holds the
 * game until it is closed. InitComp builds it hidden, and ShowComp_IfFirstOpen checks the saved
 * list and notes the district before showing it. A tap and the confirm keys both end in HideComp,
 * which lifts the pause and adds the noted district to the list. The list is plain text with ids
 * parted by commas, read and extended by the two static methods.
 */
#include "game/ui/Mbv_Ui_GoalCard.h"

#include <sstream>

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/lang/MbvLangFollower.h"
#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefItemStr.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/races/PrsCore_Races.h"
#include "game/ui/Mbv_Ui_LangText.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"
#include "game/ui/UiNumbers.h"

namespace ih {

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopMiddle{0.5f, 1.0f};
constexpr glm::vec2 kBottomMiddle{0.5f, 0.0f};
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kBox{0.04f, 0.07f, 0.16f, 0.95f};
constexpr glm::vec4 kTitleColor{1.0f, 0.62f, 0.55f, 1.0f};
constexpr glm::vec4 kWords{0.92f, 0.94f, 1.0f, 1.0f};
constexpr glm::vec4 kStartColor{0.5f, 0.8f, 1.0f, 1.0f};
constexpr glm::vec2 kBoxSize{640.0f, 340.0f};
// Goal and fight texts share this size. Centred at 35 and -62 with a height of 90, they span -10
// to 80 and -107 to -17, so 7 stay free between them.
constexpr glm::vec2 kWordsSize{580.0f, 90.0f};

// Null when the preferences or the item are not there. The card is then shown without a check and
// closed without a record.
PrefItemStr* seenPref() {
    return AppCore::thePC_PlayerPrefs
               ? AppCore::thePC_PlayerPrefs->Get_PreItemStr(PlayerPrefKey::GoalCardsSeen)
               : nullptr;
}

// One unit left has a sentence of its own, for the singular. Other counts replace the three
// characters "{0}", and a sentence without that mark is used unchanged.
std::string goalWords() {
    const int left = AppCore::thePC_Races ? AppCore::thePC_Races->Get_DecidingUnitsLeft() : 0;
    if (left == 1) return UiLookups::Sentence("GOAL_CARD_GOAL_1");
    std::string s = UiLookups::Sentence("GOAL_CARD_GOAL");
    const size_t at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, UiNumbers::Whole(left));
    return s;
}
}  // namespace

// Compares whole items, so 3 is not found in "13,2" as a plain text search would find it. An empty
// list has no items and gives false. Spaces are not trimmed: "1, 3" does not contain 3.
bool Mbv_Ui_GoalCard::IsSeen(const std::string& prmSeenList, int prmDistrictId) {
    std::stringstream in(prmSeenList);
    std::string item;
    while (std::getline(in, item, ','))
        if (item == std::to_string(prmDistrictId)) return true;
    return false;
}

// Adding 5 to "1,3" gives "1,3,5", and to an empty list "5" with no leading comma. An id already
// listed returns the list unchanged, so closing the card again adds no duplicate.
std::string Mbv_Ui_GoalCard::WithSeen(const std::string& prmSeenList, int prmDistrictId) {
    if (IsSeen(prmSeenList, prmDistrictId)) return prmSeenList;
    return (prmSeenList.empty() ? "" : prmSeenList + ",") + std::to_string(prmDistrictId);
}

void Mbv_Ui_GoalCard::InitComp() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    eng::GameObject* go = &gameObject();
    // The whole screen is the button: a tap anywhere starts the fight.
    eng::Button* close =
        ui->Gen_Button(go, "btnClose", {0, 0}, {0, 0}, kDim, {0, 0}, {1, 1}, kCentre, "");
    // The button's listener holds a weak pointer, so a tap after the component is gone does
    // nothing.
    eng::Weak<Mbv_Ui_GoalCard> self(this);
    close->addListener([self] {
        if (self) self->HideComp();
    });
    eng::GameObject* box =
        ui->Gen_Panel(go, "pnlBox", {0, 0}, kBoxSize, kBox, kCentre, kCentre, kCentre);
    // The box lies in front of the full-screen button and would catch taps meant for it. The texts
    // below give up their taps for the same reason.
    box->getComponent<eng::Image>()->raycastTarget = false;
    auto text = [&](const char* prmName, glm::vec2 prmPos, glm::vec2 prmSize, glm::vec2 prmAnchor,
                    const UiFont& prmFont, float prmFontSize, glm::vec4 prmColor) {
        eng::Text* t =
            ui->Gen_Text(box, prmName, prmPos, prmSize, prmColor, prmAnchor, prmAnchor, prmAnchor,
                         prmFont, prmFontSize, eng::TextAlign::MiddleCenter, "");
        t->raycastTarget = false;
        return t;
    };
    txtTitle = Mbv_Ui_LangText::Bind(
        text("txtTitle", {0, -18}, {580, 40}, kTopMiddle, ui->fntTahomaBold, 26, kTitleColor),
        "GOAL_CARD_TITLE");
    txtGoal = text("txtGoal", {0, 35}, kWordsSize, kCentre, ui->fntTahomaBold, 18, kWords);
    txtFight = Mbv_Ui_LangText::Bind(
        text("txtFight", {0, -62}, kWordsSize, kCentre, ui->fntTahoma, 17, kWords),
        "GOAL_CARD_FIGHT");
    txtStart = Mbv_Ui_LangText::Bind(
        text("txtStart", {0, 16}, {580, 30}, kBottomMiddle, ui->fntTahomaBold, 17, kStartColor),
        "GOAL_CARD_START");
    // The goal sentence needs its count filled in, so it can't be bound to a key like the other
    // three and is rebuilt by a callback instead.
    MbvLangFollower::Follow(txtGoal->gameObject(), [](eng::GameObject& prmText) {
        prmText.getComponent<eng::Text>()->text = goalWords();
    });
    go->setActive(false);
}

void Mbv_Ui_GoalCard::ShowComp_IfFirstOpen() {
    const District* d =
        AppCore::thePC_ScnArea ? AppCore::thePC_ScnArea->theDistrict.get() : nullptr;
    if (!d || !AppCore::isGoalCardShown) return;
    const PrefItemStr* seen = seenPref();
    if (seen && IsSeen(seen->curValue, d->ccvDistrictId)) return;
    // Has to be set before the card is shown, since HideComp records this field and does not ask
    // for the district again.
    ccvDistrictId = d->ccvDistrictId;
    ShowComp();
}

void Mbv_Ui_GoalCard::ShowComp() {
    // The count may have changed since the text was last written, so it is read again at each
    // showing.
    if (eng::Text* t = txtGoal.get()) t->text = goalWords();
    gameObject().setActive(true);
    gameObject().setAsLastSibling();
    if (AppCore::thePC_GamePauser) AppCore::thePC_GamePauser->AddPauser(kPauserName);
}

void Mbv_Ui_GoalCard::HideComp() {
    // The confirm keys call this without looking whether the card is open; the check keeps them
    // from lifting the pause and saving when it is not.
    if (!IsShown()) return;
    gameObject().setActive(false);
    if (AppCore::thePC_GamePauser) AppCore::thePC_GamePauser->RemovePauser(kPauserName);
    if (PrefItemStr* seen = seenPref()) {
        seen->curValue = WithSeen(seen->curValue, ccvDistrictId);
        // Written at once, so the card stays seen even if the game is closed right after. The
        // preferences exist here because seenPref returned an item from them.
        AppCore::thePC_PlayerPrefs->SaveAll();
    }
}

bool Mbv_Ui_GoalCard::IsShown() const {
    return gameObject().activeSelf();
}

void Mbv_Ui_GoalCard::update() {
    const eng::Input& in = eng::input();
    if (in.getKeyDown(eng::Key::Enter) ||
        in.getKeyDown(eng::GamepadKeys::kSouth, eng::InputSource::Gamepad))
        HideComp();
}

}  // namespace ih
