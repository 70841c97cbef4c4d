// Patrols: the corner walk, the check clock with its draw, replacement after destruction, the
// bounty, and the patrol list of the save applied to a resumed district.

#include <utility>
#include <vector>

#include "EventsFixture.h"
#include "game/persistence/PrefCodec_Patrols.h"
#include "game/races/Race.h"
#include "game/rules/Lib_Amounts.h"

namespace eventstest {
namespace {

using ih::PatrolDirection;
using ih::UnitKindDetail;

const glm::vec3 kA{-40, 0, 0}, kB{0, 0, 0}, kC{40, 0, 0};

class Patrols : public EventsFixture {
  protected:
    ih::DisPropPatrol& addPatrol(std::vector<glm::vec3> corners) {
        auto p = district->AddPatrol(ih::PatrolType::ROAD, UnitKindDetail::DRONE_01,
                                     glm::vec3(0.0f), 150.0f, ih::Price().Fill_Area(100, 0, 1));
        for (const glm::vec3& c : corners) p->AddCorner(c);
        return *p;
    }
    ih::PrsCore_Patrol& service() { return *ih::AppCore::thePC_Patrol; }
    // Runs the patrol check of every game second from `from` to `to`.
    void run(int64_t from, int64_t to) {
        for (int64_t s = from; s <= to; ++s) {
            second(s);
            service().timerCheck_OneSec();
        }
    }
};

TEST_F(Patrols, TheVehicleWalksTheCornersBackAndForthTurningAtEachEnd) {
    struct Case {
        std::vector<glm::vec3> corners;
        // (corner index, direction) after each call of TargetToNextCorner.
        std::vector<std::pair<int, int>> walk;
    };
    const int F = PatrolDirection::FORWARD, B = PatrolDirection::BACKWARD;
    const std::vector<Case> cases = {
        // Created at C: C→B→A, sent to A once more, A→B→C, sent to C once more, back to B.
        {{kA, kB, kC}, {{1, B}, {0, B}, {0, F}, {1, F}, {2, F}, {2, B}, {1, B}}},
        // One corner: sent there again and again, the direction flipping on each arrival.
        {{kB}, {{0, F}, {0, B}, {0, F}, {0, B}}},
    };
    for (const Case& c : cases) {
        ih::DisPropPatrol& p = addPatrol(c.corners);
        p.StartPatrol();
        ASSERT_TRUE(p.IsVehicleExist());
        ih::MbvVehicle* v = p.scrVehicle.get();
        EXPECT_EQ(p.ccvCornerIndex, static_cast<int>(c.corners.size()) - 1);
        EXPECT_EQ(p.ccvPartolDirection, B);
        EXPECT_EQ(v->ccvPatrolId, p.ccvPartolId);
        EXPECT_EQ(v->ccvRaceId, 1);
        EXPECT_LT(ih::Lib_Tools::get_Distance(v->transform().position(), c.corners.back()), 10.0f);
        // No target yet: the next drawn check sends it off.
        EXPECT_EQ(v->bhpTarget.ccvTargetType, ih::TargetType::NONE);
        for (size_t i = 0; i < c.walk.size(); ++i) {
            p.TargetToNextCorner();
            EXPECT_EQ(p.ccvCornerIndex, c.walk[i].first) << "step " << i;
            EXPECT_EQ(p.ccvPartolDirection, c.walk[i].second) << "step " << i;
            EXPECT_EQ(v->bhpTarget.ccvTargetType, ih::TargetType::POS);
            EXPECT_EQ(v->bhpTarget.vec3TargetPos, c.corners[c.walk[i].first]);
        }
    }
}

TEST_F(Patrols, ChecksEveryTwoSecondsStartAtSecondSixAndSendTheNewVehicleOff) {
    ih::DisPropPatrol& p = addPatrol({kA, kB, kC});
    run(0, 5);
    EXPECT_FALSE(p.IsVehicleExist());  // never ran: due from second 6
    run(6, 60);
    ASSERT_TRUE(p.IsVehicleExist());
    // Arrived or not, a drawn check found no target and sent it on toward B.
    EXPECT_EQ(p.scrVehicle->bhpTarget.ccvTargetType, ih::TargetType::POS);
    EXPECT_EQ(p.ccvCornerIndex, 1);
    EXPECT_EQ(service().Get_LivePatrolCount(), 1);
    // A patrol vehicle never decides the fight.
    EXPECT_FALSE(p.scrVehicle->isCountedForFinishGame);
    EXPECT_EQ(race(1).ccvCountableCount, 0);
    // A patrol without corners is passed over.
    ih::DisPropPatrol& empty = addPatrol({});
    run(61, 100);
    EXPECT_FALSE(empty.IsVehicleExist());
}

TEST_F(Patrols, ADestroyedVehiclePaysTheBountyAndIsReplacedAfterSixSeconds) {
    ih::DisPropPatrol& p = addPatrol({kA, kB, kC});
    ih::MbvVehicle* bystander = genAs<ih::MbvVehicle>(UnitKindDetail::DRONE_01, 1, {0, 0, 60});
    second(90);
    p.StartPatrol();
    ih::MbvVehicle* first = p.scrVehicle.get();
    ASSERT_NE(first, nullptr);
    const int countable = race(1).ccvCountableCount;

    // A vehicle outside any patrol touches no patrol.
    units().ProcessDestroyUnit(bystander);
    EXPECT_EQ(p.tmcLastDestroy, 0);
    EXPECT_TRUE(p.IsVehicleExist());

    const ih::Price before = *race(2).theSouCur_Area;
    second(100);
    units().ProcessDestroyUnit(first);
    EXPECT_FALSE(p.IsVehicleExist());
    EXPECT_EQ(p.tmcLastDestroy, 100);
    EXPECT_EQ(race(1).ccvCountableCount, countable);
    // The kind's reward and the patrol's price, each once.
    const ih::Price reward =
        ih::Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(UnitKindDetail::DRONE_01);
    EXPECT_EQ(race(2).theSouCur_Area->Area_So1, before.Area_So1 + reward.Area_So1 + 100);
    EXPECT_EQ(race(2).theSouCur_Area->Area_So3, before.Area_So3 + reward.Area_So3 + 1);
    driver.runFrame(eng::Time::kFixedDeltaTime);  // the destroyed vehicle leaves the scene

    // However the draws fall, nothing starts before second 106.
    for (int i = 0; i < 50; ++i) {
        second(105);
        service().CheckPatrol(p);
    }
    EXPECT_FALSE(p.IsVehicleExist());
    for (int i = 0; i < 50 && !p.IsVehicleExist(); ++i) {
        second(106);
        service().CheckPatrol(p);
    }
    ASSERT_TRUE(p.IsVehicleExist());
    EXPECT_NE(p.scrVehicle.get(), first);
    EXPECT_EQ(p.ccvCornerIndex, 2);
    EXPECT_EQ(p.ccvPartolDirection, PatrolDirection::BACKWARD);
}

TEST_F(Patrols, TheSavedListRestoresEachPatrolAndItsLiveVehicleDrivesOnToTheSavedCorner) {
    ih::DisPropPatrol& p1 = addPatrol({kA, kB, kC});
    ih::DisPropPatrol& p2 = addPatrol({kA, kC});
    p1.ccvCornerIndex = 1;
    p1.ccvPartolDirection = PatrolDirection::FORWARD;
    p2.tmcLastDestroy = 118;
    p2.thePrice = ih::Price().Fill_Area(40, 2, 3);
    const std::string saved =
        ih::PrsCore_PlayerPrefs::Convert_Patrols_To_Pref(service().Get_PatrolRecords());
    EXPECT_EQ(saved, "1_1_0_1_100_0_1_#2_0_118_1_40_2_3_#");

    // The resumed district: the same patrols fresh from the content, the list applied, and a
    // record for a patrol the district lacks ignored.
    district = std::make_shared<ih::District>();
    ih::AppCore::thePC_ScnArea->theDistrict = district;
    ih::DisPropPatrol& r1 = addPatrol({kA, kB, kC});
    ih::DisPropPatrol& r2 = addPatrol({kA, kC});
    setPref("LAVPatrols", saved + "9_1_5_2_0_0_0_#");
    ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs = true;
    service().ResetComp(ih::SceneType::AREA);
    EXPECT_EQ(r1.ccvCornerIndex, 1);
    EXPECT_EQ(r1.ccvPartolDirection, PatrolDirection::FORWARD);
    EXPECT_EQ(r2.tmcLastDestroy, 118);
    EXPECT_EQ(r2.thePrice.Area_So1, 40);
    EXPECT_EQ(r2.thePrice.Area_So3, 3);
    EXPECT_EQ(r2.thePrice.Lobby_So1, 0);

    // The unit loader hands the saved vehicle back: it drives on to corner B, same direction.
    auto* v = genAs<ih::MbvVehicle>(UnitKindDetail::DRONE_01, 1, {10, 0, 0});
    v->ccvPatrolId = 1;
    r1.InitPatrol_By_PlayerPrefs_Unit(v);
    EXPECT_TRUE(r1.IsVehicleExist());
    EXPECT_EQ(v->bhpTarget.ccvTargetType, ih::TargetType::POS);
    EXPECT_EQ(v->bhpTarget.vec3TargetPos, kB);
    EXPECT_EQ(r1.ccvPartolDirection, PatrolDirection::FORWARD);
}

}  // namespace
}  // namespace eventstest
