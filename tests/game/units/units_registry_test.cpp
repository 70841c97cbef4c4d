// The unit registry: ids, health overrides, race totals, proximity queries and removal.

#include "UnitsFixture.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvVehicle.h"

namespace unittest {
namespace {

using ih::UnitKind;
using ih::UnitKindDetail;

// Each test creates units through the fixture's gen helper and reads the outcome back from the
// registry, the race totals or the player record. The unit list and its id counter live on between
// gen calls, so expected ids depend on the order of creation within a test. The player tests first
// focus a vehicle through the area presenter, because strength and health reach a unit only while
// one is focused.
class Registry : public UnitsFixture {};

// An id of 0 asks for the next number, while any other id is used as given and lifts the counter
// only when it is higher. For {10, 3} the 3 is kept but the counter stays at 10; for {3, 0, 0} the
// counter goes to 3, then hands out 4 and 5.
TEST_F(Registry, IdsFollowTheCounterAndGivenIdsRaiseItOnlyUpward) {
    struct Case {
        std::vector<int> given;
        std::vector<int> ids;
        int counter;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {1, 2}, 2},
        {{7, 0}, {7, 8}, 8},
        {{10, 3}, {10, 3}, 10},
        {{3, 0, 0}, {3, 4, 5}, 5},
    };
    for (const Case& c : cases) {
        // Each case needs an empty registry and a counter at 0. Left over from the third case, id
        // 3 would be taken and the counter would stand at 10, so the fourth could not yield 3, 4,
        // 5.
        units().ResetComp(ih::SceneType::AREA);
        std::vector<int> got;
        for (int id : c.given)
            got.push_back(gen(UnitKindDetail::DRONE_01, 1, {0, 0, 0}, id)->ccvUnitId);
        EXPECT_EQ(got, c.ids);
        EXPECT_EQ(units().ccvLast_UnitId, c.counter);
    }
}

TEST_F(Registry, AGivenIdAlreadyRegisteredTakesAFreshOne) {
    gen(UnitKindDetail::DRONE_01, 1, {0, 0, 0}, 5);
    ih::MbvUnit* second = gen(UnitKindDetail::DRONE_01, 1, {0, 0, 0}, 5);
    // The first unit raised the counter to 5, so the fresh id is 6; the clash neither fails nor
    // replaces the unit already there.
    EXPECT_EQ(second->ccvUnitId, 6);
    EXPECT_EQ(units().get_Unit_By_UnitId(6), second);
    EXPECT_EQ(units().Get_Units().size(), 2u);
}

TEST_F(Registry, HealthOverridesApplyEachOnItsOwn) {
    struct Case {
        int health, healthMax, wantHealth, wantMax;
    };
    // DRONE_03's table health is 120.
    for (const Case& c : {Case{50, 0, 50, 120}, Case{0, 0, 120, 120}, Case{0, 300, 120, 300},
                          Case{80, 90, 80, 90}}) {
        // An override of 0 means "not given". A maximum of 300 alone leaves health at 120, so a
        // unit can start below its maximum.
        ih::MbvUnit* u = gen(UnitKindDetail::DRONE_03, 1, {0, 0, 0}, 0, c.health, c.healthMax);
        EXPECT_EQ(u->ccvHealth, c.wantHealth);
        EXPECT_EQ(u->ccvHealthMax, c.wantMax);
    }
}

TEST_F(Registry, AModelThatIsNoUnitCreatesNothing) {
    EXPECT_EQ(gen(UnitKindDetail::NONE), nullptr);
    EXPECT_EQ(gen(12345), nullptr);
    EXPECT_TRUE(units().Get_Units().empty());
    // A refused creation uses up no id, so the next unit would still get 1.
    EXPECT_EQ(units().ccvLast_UnitId, 0);
}

TEST_F(Registry, OutsideTheAreaNoRotationAndNoRaceTotals) {
    // Set before gen, because rotation and totals are decided during creation.
    ih::AppCore::ccvSceneType = ih::SceneType::MAIN;
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    ih::MbvUnit* u = gen(UnitKindDetail::HIVE_01, 1, {0, 0, 0}, 0, 0, 0, true, turned);
    // The dot product of two unit quaternions is 1 when they are the same rotation; had the 90
    // degree turn been applied it would be about 0.707.
    EXPECT_NEAR(glm::dot(u->transform().rotation(), glm::quat(1, 0, 0, 0)), 1.0f, 1e-5f);
    EXPECT_EQ(race(1).ccvVehicleCount, 0);
    EXPECT_EQ(race(1).ccvCountableCount, 0);
}

TEST_F(Registry, RaceTotalsRiseWithCreationAndFallOnceWithRemoval) {
    ih::MbvUnit* hive = gen(UnitKindDetail::HIVE_01, 1, {0, 0, 0}, 0, 0, 0, true);
    gen(UnitKindDetail::DRONE_01, 1, {5, 0, 0});
    EXPECT_EQ(race(1).ccvVehicleCount, 2);
    // Both units are vehicles here but only one is countable. It is the hive, since removing it
    // takes this total to 0.
    EXPECT_EQ(race(1).ccvCountableCount, 1);
    EXPECT_EQ(race(1).ccvTotStrAtt, hive->ccvStrAtt + units().get_Unit_By_UnitId(2)->ccvStrAtt);

    // Removal from the registry and the totals takes effect within this call, while the object
    // itself lingers and can still be passed in again.
    units().Destroy_Unit(&hive->gameObject());
    EXPECT_EQ(race(1).ccvVehicleCount, 1);
    EXPECT_EQ(race(1).ccvCountableCount, 0);
    EXPECT_EQ(units().get_Unit_By_UnitId(1), nullptr);
    // A second removal of the same (not yet gone) object leaves the totals alone.
    units().Destroy_Unit(&hive->gameObject());
    EXPECT_EQ(race(1).ccvVehicleCount, 1);
    EXPECT_EQ(race(1).ccvCountableCount, 0);
}

TEST_F(Registry, QueriesCountStrictlyInsideTheRadius) {
    // The first unit gets id 1 although it is the farthest of race 1, so a query that returns id 1
    // is not choosing by distance.
    gen(UnitKindDetail::DRONE_01, 1, {5, 0, 0});      // exactly at the radius
    gen(UnitKindDetail::DRONE_03, 1, {0, 0, 4.99f});  // inside
    gen(UnitKindDetail::HIVE_01, 1, {-3, 0, 0});      // a building
    gen(UnitKindDetail::GIFTUNIT_01, 1, {0, 0, -2});  // a gift unit
    gen(UnitKindDetail::DRONE_01, 2, {1, 0, 0});      // the other race
    struct Case {
        int radius, raceId, kind, model, want;
    };
    // Radius 5 takes in the units at 4.99, 3 and 2 and leaves out the one at 5, giving 3; radius 6
    // gives 4. Buildings and gift units count unless a kind or model is asked for, and NONE
    // switches that filter off.
    for (const Case& c : {Case{5, 1, UnitKind::NONE, UnitKindDetail::NONE, 3},
                          Case{6, 1, UnitKind::NONE, UnitKindDetail::NONE, 4},
                          Case{6, 1, UnitKind::DRONE, UnitKindDetail::NONE, 2},
                          Case{6, 1, UnitKind::NONE, UnitKindDetail::DRONE_03, 1},
                          Case{6, 2, UnitKind::NONE, UnitKindDetail::NONE, 1},
                          Case{0, 1, UnitKind::NONE, UnitKindDetail::NONE, 0},
                          Case{-1, 1, UnitKind::NONE, UnitKindDetail::NONE, 0}}) {
        EXPECT_EQ(units().Get_UnitCount_NearToPos({0, 0, 0}, c.radius, c.raceId, c.kind, c.model),
                  c.want)
            << "radius " << c.radius << " race " << c.raceId << " kind " << c.kind;
    }
    // The first match in registration order.
    EXPECT_EQ(units()
                  .Get_Unit_NearToPos({0, 0, 0}, 6, 1, UnitKind::NONE, UnitKindDetail::NONE)
                  ->ccvUnitId,
              1);
    // Kind, model, race and radius must all match: one DRONE_01 stands exactly at 5 and the other
    // belongs to race 2.
    EXPECT_EQ(
        units().Get_Unit_NearToPos({0, 0, 0}, 5, 1, UnitKind::DRONE, UnitKindDetail::DRONE_01),
        nullptr);
}

TEST_F(Registry, DestroyingTheFocusedVehicleFreesThePlayer) {
    ih::MbvUnit* car = gen(UnitKindDetail::CAR_01, 2);
    ih::AppCore::thePC_ScnArea->FocusToVehicle(&car->gameObject());
    ASSERT_TRUE(user->isFocused());
    EXPECT_EQ(user->UnitId, car->ccvUnitId);
    EXPECT_TRUE(car->isFocusedVehicle);
    // Destroying the unit must also release the focus, or the player record would keep the id of a
    // vehicle that is gone.
    units().Destroy_Unit(&car->gameObject());
    EXPECT_FALSE(user->isFocused());
    EXPECT_EQ(user->UnitId, 0);
    EXPECT_EQ(user->ccvPlayerMoveMode, ih::PlayerMoveMode::FREE_MOVE);
}

TEST_F(Registry, PlayerStrengthAndHealthGoThroughTheVehicle) {
    auto* area = ih::AppCore::thePC_ScnArea;
    area->RefreshPlayerStrenght(700);  // no vehicle: only recorded
    EXPECT_EQ(user->ccvPlayerStrength, 700);
    area->RefreshPlayerHealth(10);  // no vehicle: nothing
    ih::MbvUnit* car = gen(UnitKindDetail::CAR_01, 2);
    area->FocusToVehicle(&car->gameObject());
    // With a vehicle in focus the strength becomes its maximum health, which is then the cap: 1200
    // is cut to 1000.
    area->RefreshPlayerStrenght(1000);
    EXPECT_EQ(car->ccvHealthMax, 1000);
    area->RefreshPlayerHealth(1200);
    EXPECT_EQ(car->ccvHealth, 1000);
    // A health gift through the player record is capped the same way.
    car->ccvHealth = 980;
    ASSERT_TRUE(ih::User::theHooks.playerVehicleHealth);
    // The hook supplies the current health, so the request is 980 + 50 = 1030 and ends at 1000.
    ih::User::theHooks.refreshPlayerHealth(*ih::User::theHooks.playerVehicleHealth() + 50);
    EXPECT_EQ(car->ccvHealth, 1000);
}

TEST_F(Registry, SetUnitPosPlacesAndTurnsWithoutTilt) {
    ih::MbvUnit* u = gen(UnitKindDetail::DRONE_01);
    ih::PrsCore_ScnArea::SetUnitPos(u, {3, 0, 4}, 90);
    EXPECT_NEAR(glm::distance(u->transform().position(), glm::vec3(3, 0, 4)), 0.0f, 1e-5f);
    // The angle is in degrees about the y axis: 90 turns the forward direction from +z to +x, and
    // an up.y of 1 rules out pitch and roll.
    EXPECT_NEAR(u->transform().forward().x, 1.0f, 1e-5f);
    EXPECT_NEAR(u->transform().up().y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace unittest
