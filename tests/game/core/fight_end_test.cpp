// The fight's end, played through the real game: a win shows the dialog, pauses the clock and
// its button opens the next district in the same process; a loss leaves a wreck that neither
// drives nor fires, the dialog offers the revives with their prices, and a revive puts the car
// back at the last revive point reached and play goes on.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/districts/DisPropRevivePoint.h"
#include "game/districts/District.h"
#include "game/rules/GameEnums.h"
#include "game/units/MbvAmmo.h"
#include "tests/game/core/fight_fixture.h"

namespace {

using ih::AppCore;
using ih::FightResult;

// Where the dialog's middle option (and the single next-game option) is pressed.
constexpr float kMiddleX = 655.0f, kMiddleY = 460.0f;
const char* const kButtons = "cvsUi/pnlFightResult/pnlCoverButtons/";

class FightEnd : public fighttest::FightFixture {
  protected:
    static ih::PrsCore_ScnArea* area() { return AppCore::thePC_ScnArea; }
    // Every visible element under that path prefix, in drawing order.
    static std::vector<eng::UiElementInfo> elementsUnder(const std::string& prefix) {
        std::vector<eng::UiElementInfo> out;
        for (auto& e : eng::describeUi(eng::currentScene(), {1280.0f, 720.0f}))
            if (e.path.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    static glm::vec2 centre(const eng::UiElementInfo& e) { return e.rect.min + e.rect.size * 0.5f; }
    static int playerShotsInFlight() {
        int n = 0;
        ih::MbvCore_ScnArea* core = AppCore::crArea.get();
        std::vector<ih::MbvAmmo*> ammos;
        if (core && core->genoAmmos) core->genoAmmos->getComponentsInChildren(ammos);
        for (const ih::MbvAmmo* a : ammos) n += a->ccvRaceId == 2 ? 1 : 0;
        return n;
    }
};

TEST_F(FightEnd, WinOpensTheNextDistrictInTheSameProcess) {
    start(903, "8 pointer-down 655 460\n8.2 pointer-up 655 460");
    runTo(1.0);
    winTheFight();
    ASSERT_EQ(area()->ccvFightResult, FightResult::WIN);
    // The finished save names the next district at once.
    EXPECT_EQ(eng::prefsStore().readAll().getInt("DistrictId"), 1);
    EXPECT_EQ(eng::prefsStore().readAll().getInt("DistrictSaved"), 0);

    runTo(5.0);
    const auto next = element(std::string(kButtons) + "pnlFRB_NextGame/btnResult");
    ASSERT_TRUE(next) << "the dialog shows its next-game option";
    EXPECT_TRUE(next->pressable);
    EXPECT_EQ(centre(*next), glm::vec2(kMiddleX, kMiddleY));
    const auto star = element("cvsUi/pnlFightResult/pnlCoverMain/pnlLevelStar/txtLevelStar");
    ASSERT_TRUE(star);
    EXPECT_EQ(*star->text, "1");
    const auto result = element("cvsUi/pnlFightResult/pnlCoverMain/txtFightResult");
    ASSERT_TRUE(result);
    EXPECT_EQ(*result->text, "!!! You Win !!!");
    EXPECT_EQ(eng::time().timeScale(), 0.0f);
    const int64_t heldSecond = AppCore::getSecond();
    runTo(7.5);
    EXPECT_EQ(AppCore::getSecond(), heldSecond) << "the clock stands while the dialog is open";

    runTo(10.0);
    EXPECT_EQ(eng::currentScene().name(), "scnArea");
    EXPECT_EQ(area()->ccvAreasOpened, 2);
    ASSERT_TRUE(area()->theDistrict);
    EXPECT_EQ(area()->theDistrict->ccvDistrictId, 1);
    EXPECT_EQ(area()->ccvFightResult, FightResult::NONE);
    EXPECT_FALSE(area()->ccvIsLoadFromPlayerPrefs);
    EXPECT_EQ(eng::time().timeScale(), 1.0f);
    EXPECT_FALSE(element("cvsUi/pnlFightResult"));
    ASSERT_NE(car(), nullptr);
    EXPECT_GT(car()->ccvHealth, 0);
    // The old area is gone: one scene core, one interface, no unit of district 903 left.
    int cores = 0;
    for (size_t i = 0; i < eng::currentScene().rootCount(); ++i)
        cores += eng::currentScene().root(i)->name() == "goCore" ? 1 : 0;
    EXPECT_EQ(cores, 1);
    for (ih::MbvUnit* u : AppCore::thePC_Units->Get_Units())
        EXPECT_EQ(&u->gameObject().scene(), &eng::currentScene());
    // Nothing of the old area is left in the physics world either.
    std::vector<eng::Rigidbody*> bodies;
    for (size_t i = 0; i < eng::currentScene().rootCount(); ++i)
        eng::currentScene().root(i)->getComponentsInChildren(bodies);
    const auto live = std::count_if(bodies.begin(), bodies.end(), [](eng::Rigidbody* b) {
        return b->enabled() && b->gameObject().activeInHierarchy();
    });
    EXPECT_EQ(eng::physics().bodyCount(), static_cast<size_t>(live));
}

TEST_F(FightEnd, LossLeavesAWreckThenARevivePaysAndGoesOn) {
    // Past the first revive point, the car dies; the driver holds W and fires while it is a
    // wreck, then presses the middle revive (half health for 150).
    start(1,
          "6 down W\n6.1 down K\n6.2 up K\n7.5 up W\n"
          "13 pointer-down 655 460\n13.2 pointer-up 655 460");
    runTo(0.5);
    const auto& points = area()->theDistrict->lstDisPropRevivePoints;
    ASSERT_GE(points.size(), 3u);
    const glm::vec3 p1 = points[1]->vecPos;
    ih::PrsCore_ScnArea::SetUnitPos(car(), p1, 0.0f);
    runTo(4.0);
    EXPECT_EQ(AppCore::theUser->ccvDisPropRevivePointIndex, 1);
    EXPECT_EQ(eng::prefsStore().readAll().getInt("LAVRevivePointIndex"), 1) << "reached: saved";

    // Driven on, away from the point, and destroyed there.
    const glm::vec3 away = p1 + glm::vec3(60.0f, 0.0f, 30.0f);
    ih::PrsCore_ScnArea::SetUnitPos(car(), away, 0.0f);
    runTo(5.0);
    const int savesBefore = area()->ccvSaveCount;
    destroy(car());
    ASSERT_EQ(area()->ccvFightResult, FightResult::LOST);
    const glm::vec3 wreckAt = car()->transform().position();
    runTo(6.3);
    EXPECT_EQ(playerShotsInFlight(), 0) << "a wreck does not fire";
    runTo(7.5);
    EXPECT_LT(glm::distance(car()->transform().position(), wreckAt), 0.5f) << "a wreck stays";
    EXPECT_EQ(area()->ccvSaveCount, savesBefore) << "a loss is never saved";

    // The dialog: three revives, the middle one for 150 of the first amount.
    runTo(10.0);
    const auto options = elementsUnder(std::string(kButtons) + "pnlFRB_Revive/btnResult");
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(centre(options[1]), glm::vec2(kMiddleX, kMiddleY));
    std::vector<std::string> descriptions;
    for (const auto& e : elementsUnder(std::string(kButtons) + "pnlFRB_Revive/txtDesc1"))
        descriptions.push_back(*e.text);
    ASSERT_EQ(descriptions.size(), 3u);
    EXPECT_NE(descriptions[0].find("700"), std::string::npos) << descriptions[0];
    EXPECT_NE(descriptions[1].find("3,500"), std::string::npos) << descriptions[1];
    EXPECT_NE(descriptions[2].find("full"), std::string::npos) << descriptions[2];
    const auto price =
        element(std::string(kButtons) + "pnlFRB_Revive/pnlPrice/pnlPriceItem_1001/txtValue");
    ASSERT_TRUE(price);
    EXPECT_EQ(*price->text, "150");
    EXPECT_EQ(eng::time().timeScale(), 0.0f);
    const int64_t heldSecond = AppCore::getSecond();
    const int amountBefore = race(2)->theSouCur_Area->Area_So1;

    runTo(12.5);
    EXPECT_EQ(AppCore::getSecond(), heldSecond) << "the clock stands while the dialog is open";
    runTo(14.0);
    EXPECT_EQ(area()->ccvFightResult, FightResult::NONE);
    EXPECT_EQ(car()->ccvHealth, 3500);
    EXPECT_EQ(race(2)->theSouCur_Area->Area_So1, amountBefore - 150);
    EXPECT_EQ(race(2)->ccvCountableCount, 1);
    const glm::vec3 at = car()->transform().position();
    EXPECT_NEAR(at.x, p1.x, 1.0f);
    EXPECT_NEAR(at.z, p1.z, 1.0f);
    EXPECT_FALSE(element("cvsUi/pnlFightResult"));
    EXPECT_EQ(eng::time().timeScale(), 1.0f);

    // Play goes on: the clock runs and auto-save writes again.
    runTo(22.0);
    EXPECT_GT(AppCore::getSecond(), heldSecond + 5);
    EXPECT_GT(area()->ccvSaveCount, savesBefore);
    EXPECT_FALSE(car()->isWreck());
}

// Enter or a gamepad's A press the first option that can be pressed; the keyboard's K (the
// laser) does not. An option the player cannot afford is pale and has no button.
TEST_F(FightEnd, EnterOrGamepadAPressTheFirstPressableOption) {
    for (const bool gamepad : {false, true}) {
        SetUp();
        start(1,
              gamepad ? "5 down K\n5.1 up K" : "5 down K\n5.1 up K\n6 down RETURN\n6.1 up RETURN");
        if (gamepad) {
            // The controller's A at 6 s: the key K, held by the gamepad.
            auto poll = frames.hooks().pollInput;
            frames.hooks().pollInput = [this, poll] {
                poll();
                const double t = driver.seconds();
                if (t >= 6.0 && t < 6.05)
                    eng::input().setKey(eng::Key::K, true, eng::InputSource::Gamepad);
                if (t >= 6.1 && t < 6.15)
                    eng::input().setKey(eng::Key::K, false, eng::InputSource::Gamepad);
            };
        }
        runTo(0.5);
        race(2)->theSouCur_Area->Fill_Area(100, 0, 0);
        destroy(car());
        runTo(4.5);
        const auto options = elementsUnder(std::string(kButtons) + "pnlFRB_Revive/btnResult");
        ASSERT_EQ(options.size(), 1u) << "only the free revive can be afforded";
        const auto icons = elementsUnder(std::string(kButtons) + "pnlFRB_Revive/imgIcon");
        ASSERT_EQ(icons.size(), 3u);
        runTo(5.5);
        EXPECT_EQ(area()->ccvFightResult, FightResult::LOST)
            << "the keyboard's K is not a dialog key";
        runTo(7.0);
        EXPECT_EQ(area()->ccvFightResult, FightResult::NONE) << (gamepad ? "gamepad A" : "Enter");
        EXPECT_EQ(car()->ccvHealth, 700);
        EXPECT_EQ(race(2)->theSouCur_Area->Area_So1, 100) << "the free revive costs nothing";
        TearDown();
    }
}

// With the menu highlight moved onto an option, Enter takes that option and only that one.
TEST_F(FightEnd, EnterTakesTheHighlightedOptionOnly) {
    start(1, "5 down DOWN\n5.1 up DOWN\n5.3 down DOWN\n5.4 up DOWN\n6 down RETURN\n6.1 up RETURN");
    runTo(0.5);
    const int amount = race(2)->theSouCur_Area->Area_So1;
    ASSERT_GE(amount, 150);
    destroy(car());
    runTo(7.0);
    EXPECT_EQ(area()->ccvFightResult, FightResult::NONE);
    EXPECT_EQ(car()->ccvHealth, 3500) << "the middle option, highlighted";
    EXPECT_EQ(race(2)->theSouCur_Area->Area_So1, amount - 150);
}

// A restart (the developer menu's) opens the same district fresh through the main scene, even
// though a save of it exists.
TEST_F(FightEnd, RestartOpensTheSameDistrictFresh) {
    start(2);
    runTo(8.0);  // auto-saved: DistrictSaved 1
    ASSERT_EQ(prefInt("DistrictSaved"), 1);
    AppCore::thePC_ScnArea->RestartGame();
    runTo(9.0);
    EXPECT_EQ(area()->ccvAreasOpened, 2);
    EXPECT_EQ(area()->theDistrict->ccvDistrictId, 2);
    EXPECT_FALSE(area()->ccvIsLoadFromPlayerPrefs);
    EXPECT_FALSE(area()->ccvIsRestartingGame);
}

}  // namespace
