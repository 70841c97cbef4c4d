// Targeting: object and position orders, the neighbours' call to attack a shooter, letting go
// when a target is destroyed, the search and drop distances, automatic targeting per district,
// and turrets aiming at their target with their shadow following.

#include <cmath>
#include <memory>

#include "UnitsFixture.h"
#include "game/districts/District.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvVehicle.h"

namespace unittest {
namespace {

using ih::MbvVehicle;
using ih::TargetType;
using ih::UnitKindDetail;

class Targeting : public UnitsFixture {
  protected:
    // One model for all roles, so that only race and position decide who is an enemy and who is in
    // reach.
    MbvVehicle* drone(int raceId, glm::vec3 pos) {
        return genAs<MbvVehicle>(UnitKindDetail::DRONE_01, raceId, pos);
    }
    // Swaps the district of the current area. Vehicles made earlier in the same test come under
    // the new setting too.
    void district(bool canAutoTarget) {
        auto d = std::make_shared<ih::District>();
        d->tbvVal.ccvCanAutoTarget = canAutoTarget;
        ih::AppCore::thePC_ScnArea->theDistrict = d;
    }
};

TEST_F(Targeting, AHitUnitsNeighboursOfItsRaceTurnOnTheAttackerButNeverThePlayer) {
    // Far outside the radius of 6, which shows that the distance is measured from the defender and
    // not from the attacker.
    MbvVehicle* attacker = drone(2, {100, 0, 0});
    MbvVehicle* defender = drone(1, {0, 0, 0});
    // One neighbour of the defender, which stands at the origin, so the length of pos is the
    // distance compared with the radius.
    struct Case {
        const char* what;
        glm::vec3 pos;
        int raceId;
        bool busy;    // already attacks another unit
        bool player;  // the player's vehicle
        bool wantAttacks;
    };
    const Case cases[] = {
        {"within the radius", {6, 0, 0}, 1, false, false, true},
        {"exactly at the radius", {0, 0, -6}, 1, false, false, true},
        {"beyond the radius", {6.01f, 0, 0}, 1, false, false, false},
        {"of the attacker's race", {1, 0, 1}, 2, false, false, false},
        {"already attacking", {2, 0, 0}, 1, true, false, false},
        {"the player's vehicle", {-2, 0, 0}, 1, false, true, false},
    };
    // Gives the busy neighbour something else to attack. At 100 from the defender it is no
    // neighbour itself.
    MbvVehicle* other = drone(2, {-100, 0, 0});
    std::vector<MbvVehicle*> vs;
    // All neighbours stand in the scene together, and the single call below has to sort them out.
    for (const Case& c : cases) {
        MbvVehicle* v = drone(c.raceId, c.pos);
        if (c.busy) v->Target_To_Object(&other->gameObject());
        // The player's vehicle is recognised by its unit id, so this must be set before the call.
        if (c.player) user->UnitId = v->ccvUnitId;
        vs.push_back(v);
    }
    units().Check_Vehicle_Target_CallNeighbors(attacker, defender, 6);

    EXPECT_EQ(defender->bhpTarget.goTarget.get(), &attacker->gameObject()) << "the defender";
    for (size_t i = 0; i < vs.size(); ++i) {
        const bool attacks = vs[i]->bhpTarget.goTarget.get() == &attacker->gameObject();
        EXPECT_EQ(attacks, cases[i].wantAttacks) << cases[i].what;
    }
    // The attacker learns who aims at it, once per vehicle.
    units().Check_Vehicle_Target_CallNeighbors(attacker, defender, 6);
    // The defender and the two neighbours within the radius. The repeated call finds their names
    // already listed and adds none.
    EXPECT_EQ(attacker->lstTargetedNames.size(), 3u);
    // A missing attacker or defender is accepted; the test only needs both calls to return.
    units().Check_Vehicle_Target_CallNeighbors(nullptr, defender, 6);
    units().Check_Vehicle_Target_CallNeighbors(attacker, nullptr, 6);
}

// The list of names at a target is not cleaned when a vehicle drops that target. Destroying the
// earlier target therefore reaches the vehicle by name and clears whatever it aims at now, here b.
TEST_F(Targeting, AVehicleStillListedAtAnEarlierTargetLetsGoOfItsNewOneWhenThatIsDestroyed) {
    MbvVehicle* v = drone(1, {0, 0, 0});
    MbvVehicle* a = drone(2, {10, 0, 0});
    MbvVehicle* b = drone(2, {0, 0, 10});
    v->Target_To_Object(&a->gameObject());
    ASSERT_EQ(v->lstTurrets[0]->goTarget.get(), &a->gameObject());
    // 90 is beyond the drop distance of 75, so the next call lets go of a.
    a->transform().setPosition({90, 0, 0});
    v->Behavior_NotFocused_Disable_FarTargets();
    EXPECT_EQ(v->bhpTarget.ccvTargetType, TargetType::NONE);
    EXPECT_FALSE(v->lstTurrets[0]->isTargeted);
    v->Target_To_Object(&b->gameObject());
    // The name of v is still here although v now attacks b; the rest of the test depends on this
    // entry.
    ASSERT_EQ(a->lstTargetedNames.size(), 1u);

    units().DisableAll_Targeteds(a);
    EXPECT_EQ(v->bhpTarget.ccvTargetType, TargetType::NONE);
    // Letting go has to reach all three levels, vehicle, turret and gun, as each keeps its own
    // target state.
    EXPECT_FALSE(v->bhpTarget.goTarget);
    EXPECT_FALSE(v->lstTurrets[0]->isTargeted);
    EXPECT_FALSE(v->lstTurrets[0]->lstGuns[0]->isTargeted);
    EXPECT_TRUE(a->lstTargetedNames.empty());
    units().Disable_Target_By_Name("goNoSuchVehicle");  // nothing to find, nothing happens
}

TEST_F(Targeting, SearchAndDropDistancesIncludeTheirLimits) {
    MbvVehicle* v = drone(1, {0, 0, 0});
    // The positions below are built on these two limits, so a changed default stops the test here.
    ASSERT_FLOAT_EQ(v->bhpTarget.ccvDistanceTarget, 15.0f);
    ASSERT_FLOAT_EQ(v->bhpTarget.ccvDistanceDisable, 75.0f);
    struct Case {
        float x;
        bool wantFound;
    };
    for (const Case& c : {Case{15.0f, true}, Case{15.01f, false}}) {
        // Clears the target found in the round before, which would otherwise pass for a result of
        // this search.
        v->Disable_Target();
        MbvVehicle* e = drone(2, {c.x, 0, 0});
        units().Check_Vehicle_Target_To_NearestEnemy(v);
        EXPECT_EQ(v->bhpTarget.ccvTargetType == TargetType::OBJECT, c.wantFound) << c.x;
        // The enemy at 15 must be gone before the round with 15.01, or the search would find it
        // again. Destruction is deferred, hence the flush.
        units().Destroy_Unit(&e->gameObject());
        scene().flushDestroys();
    }
    MbvVehicle* e = drone(2, {0, 0, 0});
    for (const Case& c : {Case{75.0f, true}, Case{75.01f, false}}) {
        // Ordered at any distance, then moved: only the drop check is being measured. Here
        // wantFound means that the target is kept, at 75 but not at 75.01.
        v->Target_To_Object(&e->gameObject());
        e->transform().setPosition({c.x, 0, 0});
        v->Behavior_NotFocused_Disable_FarTargets();
        EXPECT_EQ(v->bhpTarget.ccvTargetType == TargetType::OBJECT, c.wantFound) << c.x;
    }
}

TEST_F(Targeting, TheSearchTakesOnlyOtherRacesAndBuildingsCount) {
    MbvVehicle* v = drone(1, {0, 0, 0});
    // Nearer than the hive but of the searcher's own race, so it would win if race were ignored.
    drone(1, {2, 0, 0});
    ih::MbvUnit* hive = gen(UnitKindDetail::HIVE_01, 2, {0, 0, 8});
    // The search makes a random choice between two ways. If both are equally likely, 20 rounds
    // miss one of them about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) {  // both halves of the draw
        v->Disable_Target();
        units().Check_Vehicle_Target_To_NearestEnemy(v);
        EXPECT_EQ(v->bhpTarget.goTarget.get(), &hive->gameObject());
    }
}

TEST_F(Targeting, ComputerVehiclesSearchOnlyWhereTheDistrictAllowsIt) {
    ground();
    for (bool allowed : {false, true}) {
        district(allowed);
        // The flag counts as 0 or 1, so the second pair stands 30 away from the first, beyond the
        // search distance of 15, and cannot pick up its vehicles.
        MbvVehicle* v = drone(1, {0, 3, 30.0f * allowed});
        drone(2, {5, 3, 30.0f * allowed});
        steps(2);
        EXPECT_EQ(v->bhpTarget.ccvTargetType == TargetType::OBJECT, allowed) << allowed;
        // Where searching is allowed, a fresh wait of 1 to 5 s must have been drawn; otherwise
        // only the range is checked.
        EXPECT_GE(v->bhpTarget.trInterval, allowed ? 1.0f : 0.0f);
        EXPECT_LE(v->bhpTarget.trInterval, 5.0f);
    }
}

TEST_F(Targeting, APositionOrderLeavesTheTurretsOnTheirObject) {
    MbvVehicle* v = drone(1, {0, 0, 0});
    MbvVehicle* e = drone(2, {5, 0, 0});
    v->Target_To_Object(&e->gameObject());
    // The new order replaces the vehicle's own target only. Turret and guns go on attacking e
    // while the vehicle has a place to go to.
    v->Target_To_Pos({0, 0, 20});
    EXPECT_EQ(v->bhpTarget.ccvTargetType, TargetType::POS);
    EXPECT_EQ(v->lstTurrets[0]->goTarget.get(), &e->gameObject());
    EXPECT_TRUE(v->lstTurrets[0]->lstGuns[1]->isTargeted);
}

TEST_F(Targeting, NearToAPositionTargetIsStrictlyWithinFour) {
    MbvVehicle* v = drone(1, {0, 0, 0});
    MbvVehicle* e = drone(2, {1, 0, 0});
    struct Case {
        glm::vec3 pos;
        bool want;
    };
    // The limit itself is outside: 3.99 is near, 4 is not, and standing on the spot is.
    for (const Case& c :
         {Case{{3.99f, 0, 0}, true}, Case{{0, 0, 4}, false}, Case{{0, 0, 0}, true}}) {
        v->Target_To_Pos(c.pos);
        EXPECT_EQ(v->isNearTo_POS_TARGET(), c.want) << c.pos.x << " " << c.pos.z;
    }
    v->Target_To_Object(&e->gameObject());
    // The enemy is only 1 away, yet the answer is no, because the question applies to position
    // targets alone.
    EXPECT_FALSE(v->isNearTo_POS_TARGET());
}

TEST_F(Targeting, ATurretTurnsOntoItsTargetItsShadowFollowsAndAGoneTargetIsLetGo) {
    ground();
    MbvVehicle* launcher = genAs<MbvVehicle>(UnitKindDetail::LAUNCHER_02, 1, {0, 0, 0});
    MbvVehicle* e = drone(2, {20, 1, 0});  // to the launcher's right
    ih::MbvTurret* t = launcher->lstTurrets[0].get();
    ASSERT_TRUE(t->theShadowStatus.isUsing);
    launcher->Target_To_Object(&e->gameObject());
    int n = 0;
    // The cap of 150 steps is 3 s, well over the 1.8 s the turn needs, so a turret that fails to
    // arrive ends the loop and fails the next check.
    while (!t->isOnTarget && n < 150) {
        steps(1);
        ++n;
    }
    ASSERT_TRUE(t->isOnTarget);
    // 90 degrees at 50 degrees per second.
    EXPECT_NEAR(n * 0.02f, 1.8f, 0.1f);
    const glm::vec3 f = t->transform().forward();
    // atan2 of x over z gives the heading from +z towards +x in radians, and the factor turns it
    // into degrees. A target along +x therefore reads 90.
    EXPECT_NEAR(std::atan2(f.x, f.z) * 57.29578f, 90.0f, 1.5f);
    const glm::vec3 tp = t->transform().position();
    const glm::vec3 sp = t->goShadow->transform().position();
    EXPECT_NEAR(sp.x, tp.x, 1e-4f);
    EXPECT_NEAR(sp.z, tp.z, 1e-4f);
    // The shadow takes over x and z from the turret but stays on the ground, whatever the turret's
    // height.
    EXPECT_FLOAT_EQ(sp.y, 0.0f);

    // Removed straight from the scene, with no order to the launcher to let go; one more step must
    // be enough for it to drop the lost target.
    scene().destroy(&e->gameObject());
    scene().flushDestroys();
    steps(1);
    EXPECT_EQ(launcher->bhpTarget.ccvTargetType, TargetType::NONE);
    EXPECT_FALSE(t->isTargeted);
    EXPECT_TRUE(t->isOnTarget);  // kept
}

TEST(TargetInterval, OneToFiveWholeSeconds) {
    ih::BhpTarget b;
    // Indexed directly by the seconds 1 to 5, so entry 0 stays unused. The range checks come
    // before the count and keep the index inside the array.
    int seen[6] = {};
    for (int i = 0; i < 400; ++i) {
        b.calcInterval();
        const int s = static_cast<int>(b.trInterval);
        // The cast cuts off any fraction, so equality proves a whole number of seconds.
        ASSERT_EQ(static_cast<float>(s), b.trInterval);
        ASSERT_GE(s, 1);
        ASSERT_LE(s, 5);
        ++seen[s];
        ASSERT_TRUE(b.trDelay == 0.0f || b.trDelay == 1.0f);
    }
    // An even draw gives about 80 of each value in 400. Half of that is a limit which chance will
    // hardly ever miss, while a value left out is noticed.
    for (int s = 1; s <= 5; ++s) EXPECT_GT(seen[s], 40) << s;
}

}  // namespace
}  // namespace unittest
