// Revive points: the check every 3 game seconds moves the current point forward only, takes
// every later point the car stands in (a save and an event each), tests the radius inclusively,
// and does nothing without a car or once the fight is decided.

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/districts/DisPropRevivePoint.h"
#include "game/districts/District.h"
#include "game/events/PrsCore_Revive.h"
#include "game/rules/GameEnums.h"
#include "game/services/PrsCore_Analytic.h"
#include "tests/game/core/fight_fixture.h"

namespace {

using ih::AppCore;

class RevivePoints : public fighttest::FightFixture {
  protected:
    void SetUp() override {
        FightFixture::SetUp();
        start(1);
        // Three points on a line: P1 and P2 overlap between x 95 and 110.
        auto& points = AppCore::thePC_ScnArea->theDistrict->lstDisPropRevivePoints;
        points.clear();
        points.push_back(std::make_shared<ih::DisPropRevivePoint>(1, glm::vec3(0, 0, 0), 10, 90));
        points.push_back(std::make_shared<ih::DisPropRevivePoint>(2, glm::vec3(100, 0, 0), 10, 90));
        points.push_back(std::make_shared<ih::DisPropRevivePoint>(3, glm::vec3(105, 0, 0), 10, 0));
        AppCore::theUser->ccvDisPropRevivePointIndex = 0;
    }
    // One check with the car at x (on the line z = 0); returns saves and events it caused.
    std::pair<int, int> checkAt(float x) {
        if (car()) ih::PrsCore_ScnArea::SetUnitPos(car(), {x, 0.0f, 0.0f}, 90.0f);
        const int saves = AppCore::thePC_ScnArea->ccvSaveCount;
        const int events = AppCore::thePC_Analytic->ccvEventsAsked;
        AppCore::thePC_Revive->tmcLastCheck = AppCore::getSecond() - 3;
        AppCore::thePC_Revive->timerCheck_OneSec();
        return {AppCore::thePC_ScnArea->ccvSaveCount - saves,
                AppCore::thePC_Analytic->ccvEventsAsked - events};
    }
    static int index() { return AppCore::theUser->ccvDisPropRevivePointIndex; }
};

TEST_F(RevivePoints, ForwardOnlyEachPointReachedSavesOnce) {
    struct Case {
        float x;
        int wantIndex;
        int wantSaves;
        const char* what;
    };
    const Case cases[] = {
        {3.0f, 0, 0, "inside the current point: nothing"},
        {112.0f, 2, 1, "inside P2 only: straight from P0 to P2"},
        {100.0f, 2, 0, "back at P1: the point never moves back"},
    };
    for (const Case& c : cases) {
        const auto [saves, events] = checkAt(c.x);
        EXPECT_EQ(index(), c.wantIndex) << c.what;
        EXPECT_EQ(saves, c.wantSaves) << c.what;
        EXPECT_EQ(events, c.wantSaves) << c.what;
    }
    EXPECT_EQ(eng::prefsStore().readAll().getInt("LAVRevivePointIndex"), 2);
}

TEST_F(RevivePoints, BothOverlappingPointsAreTakenInOrder) {
    const auto [saves, events] = checkAt(102.0f);
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(events, 2);
}

TEST_F(RevivePoints, TheRadiusCountsInclusively) {
    checkAt(89.0f);
    EXPECT_EQ(index(), 0);
    checkAt(90.0f);  // exactly 10 from P1
    EXPECT_EQ(index(), 1);
}

TEST_F(RevivePoints, NoCheckWithoutACarOrOnceTheFightIsDecided) {
    AppCore::thePC_ScnArea->ccvFightResult = ih::FightResult::LOST;
    EXPECT_EQ(checkAt(100.0f).first, 0);
    EXPECT_EQ(index(), 0);
    AppCore::thePC_ScnArea->ccvFightResult = ih::FightResult::NONE;
    AppCore::thePC_ScnArea->FocusToFree();
    EXPECT_EQ(checkAt(100.0f).first, 0);
    EXPECT_EQ(index(), 0);
}

// The revive falls back to the district's start where the index names no point (a test
// district, or a damaged save's index).
TEST_F(RevivePoints, ReviveWithoutAPointUsesTheStart) {
    AppCore::theUser->ccvDisPropRevivePointIndex = 7;
    EXPECT_EQ(AppCore::thePC_Revive->FindRevivePoint(), nullptr);
    ih::PrsCore_ScnArea::SetUnitPos(car(), {300.0f, 0.0f, 40.0f}, 0.0f);
    destroy(car());
    AppCore::thePC_ScnArea->RevivePlayer(500);
    EXPECT_EQ(car()->ccvHealth, 500);
    EXPECT_EQ(AppCore::thePC_ScnArea->ccvFightResult, ih::FightResult::NONE);
    const auto& start = AppCore::thePC_ScnArea->theDistrict->myDisPropRace.lstDisPropUnits;
    ASSERT_FALSE(start.empty());
    EXPECT_NEAR(car()->transform().position().x, start.front()->vecPos.x, 0.01f);
    EXPECT_NEAR(car()->transform().position().z, start.front()->vecPos.z, 0.01f);
}

// A wreck flung by its last hit stands still at the revive point: the revive keeps none of its
// speed or spin.
TEST_F(RevivePoints, AReviveStopsTheCar) {
    auto* body = car()->gameObject().getComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->setVelocity({18.0f, 4.0f, -9.0f});
    body->setAngularVelocity({0.5f, 3.0f, -1.0f});
    destroy(car());
    AppCore::thePC_ScnArea->RevivePlayer(500);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));
    const glm::vec3 revived = car()->transform().position();
    EXPECT_NEAR(revived.x, 0.0f, 0.01f);  // the first point, the one reached
    EXPECT_NEAR(revived.z, 0.0f, 0.01f);
}

}  // namespace
