// Vehicle driving: the helm ratio and engine pitch, the player's car through its wheel
// colliders, computer vehicles turning and driving to targets, banking, wheels, propellers.

#include <algorithm>
#include <cmath>

#include "UnitsFixture.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/HelmVals.h"
#include "game/units/MbvPropeller.h"
#include "game/units/MbvVehicle.h"
#include "game/units/MbvWheel.h"

namespace unittest {
namespace {

using ih::MbvVehicle;
using ih::UnitKindDetail;

// The helm and pitch formulas are checked as plain functions, then whole vehicles are run in a
// stepped scene. Player driving hands a helm to Update_Focused, which writes torque, brake and
// steering to the wheel colliders at once; the motion follows only when steps run. Computer
// vehicles are given a target instead, and their own step turns, moves and banks them. They get
// one step to start before a target is set.
TEST(HelmRatio, DeadZoneThenLinearToFullDeflection) {
    struct Case {
        float empty, cur, want;
    };
    // The ratio is the deflection beyond the dead zone over the travel that remains, without a
    // sign. With a dead zone of 10, 55 gives 45 / 90 = 0.5, and 10 itself still gives 0. With no
    // dead zone, 0.5 gives 0.005.
    for (const Case& c : {Case{10, 0, 0}, Case{10, 10, 0}, Case{10, -10, 0}, Case{10, 55, 0.5f},
                          Case{10, -55, 0.5f}, Case{10, 100, 1}, Case{0, 50, 0.5f},
                          Case{0, -100, 1}, Case{0, 0.5f, 0.005f}})
        EXPECT_NEAR(MbvVehicle::Get_HelmRatio(c.empty, c.cur), c.want, 1e-6f)
            << c.empty << " " << c.cur;
}

// Below the cap the sign of the rpm is kept, so -50 of 100 gives -0.5. Beyond the limit the result
// is 90 / 100 = 0.9 in both directions, positive even for -120.
TEST(EnginePitch, RpmCappedAt90OverTheLimitAndThePitchRange) {
    struct Case {
        float rpm, want;
    };
    for (const Case& c :
         {Case{-50, -0.5f}, Case{-120, 0.9f}, Case{120, 0.9f}, Case{90, 0.9f}, Case{0, 0}})
        EXPECT_NEAR(MbvVehicle::getEnginePitch(c.rpm, 100), c.want, 1e-6f) << c.rpm;
    ih::SoundStatus s;
    // The results fit the size of the ratio plus 0.3, held to at most 1: 0.5 gives 0.8, 2 gives 1
    // and 0 gives the idle 0.3. Each call replaces the pitch outright, with no trace of the one
    // before.
    s.SetEnginePitch(-0.5f);
    EXPECT_NEAR(s.pitchCur, 0.8f, 1e-6f);
    s.SetEnginePitch(2.0f);
    EXPECT_NEAR(s.pitchCur, 1.0f, 1e-6f);
    s.SetEnginePitch(0.0f);
    EXPECT_NEAR(s.pitchCur, 0.3f, 1e-6f);
}

class Driving : public UnitsFixture {
  protected:
    using HelmVals = ih::HelmVals;
    MbvVehicle* car() {
        // Not focused, so that only the test's helm drives it (a focused vehicle reads the
        // camera rig's helm each step; the scenario test drives that way).
        return dynamic_cast<MbvVehicle*>(gen(UnitKindDetail::CAR_01, 2, {0, 0.05f, 0}));
    }
    // The helm is handed over again before every step, so braking and torque are decided anew from
    // the current wheel speed.
    void drive(MbvVehicle* v, HelmVals h, int n) {
        for (int i = 0; i < n; ++i) {
            v->Update_Focused(h);
            steps(1);
        }
    }
    static HelmVals helm(float x, float y) {
        HelmVals h;
        h.ccvDifX = x;
        h.ccvDifY = y;
        h.isDragging_Helm = true;
        return h;
    }
    // The speed is signed: it is negative while the car rolls backward, which the length of the
    // velocity would hide.
    float forwardSpeed(MbvVehicle* v) {
        return glm::dot(v->rbUnit->velocity(), v->transform().forward());
    }
};

TEST_F(Driving, ThrottleDrivesTheRearWheelsAndSteersTheFront) {
    ground();
    MbvVehicle* v = car();
    // A sideways helm of 55 is half deflection past a dead zone of 10, and half of the full 15
    // degrees is 7.5. No step runs, so the checks read what this call wrote to the colliders.
    v->Update_Focused(helm(55, 50));
    EXPECT_FLOAT_EQ(v->bhpWheel.rlWheel->colMain->motorTorque, 100.0f);
    EXPECT_FLOAT_EQ(v->bhpWheel.rrWheel->colMain->motorTorque, 100.0f);
    EXPECT_FLOAT_EQ(v->bhpWheel.rlWheel->colMain->brakeTorque, 0.0f);
    EXPECT_FLOAT_EQ(v->bhpWheel.flWheel->colMain->steerAngle, 7.5f);
    EXPECT_FLOAT_EQ(v->bhpWheel.frWheel->colMain->steerAngle, 7.5f);
    EXPECT_FLOAT_EQ(v->bhpWheel.flWheel->colMain->motorTorque, 0.0f);
    EXPECT_EQ(v->strLog_Break, "False");
    EXPECT_EQ(v->strLog_Torque, "100");
}

TEST_F(Driving, ReleasedHelmBrakesAndKeepsTheSteering) {
    ground();
    MbvVehicle* v = car();
    // Full helm first, so that there is a steering angle of 15 to keep once the helm is released.
    v->Update_Focused(helm(100, 100));
    HelmVals released = helm(0, 0);
    // The end of the drag is what brakes. The released helm also has x = 0, yet the front wheels
    // must stay at 15 rather than straighten.
    released.isDragging_Helm = false;
    v->Update_Focused(released);
    EXPECT_TRUE(v->bhpMove.isBreak);
    EXPECT_FLOAT_EQ(v->bhpMove.helmRatio, 0.0f);
    EXPECT_FLOAT_EQ(v->bhpWheel.rlWheel->colMain->brakeTorque, 90000.0f);
    EXPECT_FLOAT_EQ(v->bhpWheel.rrWheel->colMain->brakeTorque, 90000.0f);
    EXPECT_FLOAT_EQ(v->bhpWheel.flWheel->colMain->steerAngle, 15.0f);
}

TEST_F(Driving, ForwardHelmWhileRollingBackwardBrakesFirst) {
    ground();
    MbvVehicle* v = car();
    steps(25);  // settle on the springs
    drive(v, helm(0, -100), 150);
    const float rpm = v->bhpWheel.rlWheel->colMain->rpm();
    // The braking rule depends on the measured rpm, so the test has no meaning unless the car is
    // really rolling backward here.
    ASSERT_LT(rpm, -30.0f) << "the car should be rolling backward";
    v->Update_Focused(helm(0, 100));
    EXPECT_TRUE(v->bhpMove.isBreak);
    EXPECT_FLOAT_EQ(v->bhpWheel.rlWheel->colMain->brakeTorque, 90000.0f);
    // Braking slows it; once slow enough, forward throttle drives again.
    drive(v, helm(0, 100), 100);
    EXPECT_GT(forwardSpeed(v), 0.0f);
}

TEST_F(Driving, TheWheelSpeedLimitHoldsAndIsStrict) {
    ground();
    MbvVehicle* v = car();
    steps(25);
    float maxRpm = 0.0f;
    for (int i = 0; i < 400; ++i) {
        drive(v, helm(0, 100), 1);
        // Sampled after each step, so a short peak is not missed. The car reacts only once its
        // wheels have reached the limit, so the peak may run somewhat over it; the two bounds
        // leave room for that.
        maxRpm = std::max(maxRpm, std::fabs(v->bhpWheel.rlWheel->colMain->rpm()));
    }
    EXPECT_GT(maxRpm, 80.0f);
    EXPECT_LT(maxRpm, 115.0f);
    EXPECT_GT(v->transform().position().z, 3.0f);
    // At the limit itself the car brakes (0 rpm against a limit of 0).
    MbvVehicle* w = dynamic_cast<MbvVehicle*>(gen(UnitKindDetail::CAR_01, 2, {10, 0.05f, 0}));
    // With a limit of 0, a car at rest is exactly at its limit. Driving on requires a speed
    // strictly below it, so full throttle brakes here.
    w->bhpMove.maxMove = 0.0f;
    w->Update_Focused(helm(0, 100));
    EXPECT_TRUE(w->bhpMove.isBreak);
}

TEST_F(Driving, AVehicleWithoutCornerWheelsSkipsThePlayerDriving) {
    auto* drone = dynamic_cast<MbvVehicle*>(gen(UnitKindDetail::DRONE_01, 2));
    // The helm ratio is still worked out for a focused drone. The empty brake log shows that the
    // part which drives the wheels, and writes that log, was not entered.
    drone->Set_Focused(true);
    drone->Update_Focused(helm(50, 50));
    EXPECT_GT(drone->bhpMove.helmRatio, 0.0f);
    EXPECT_FALSE(drone->bhpMove.isBreak);
    EXPECT_TRUE(drone->strLog_Break.empty());
}

class Computer : public UnitsFixture {
  protected:
    MbvVehicle* vehicle(int model, glm::vec3 pos = glm::vec3(0.0f)) {
        return dynamic_cast<MbvVehicle*>(gen(model, 1, pos));
    }
    // Degrees from +z toward +x: 0 faces +z, 90 faces +x and -90 faces -x. The value jumps between
    // 180 and -180 straight behind.
    float heading(MbvVehicle* v) {
        const glm::vec3 f = v->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(Computer, ATargetStraightBehindKeepsItTurning) {
    MbvVehicle* v = vehicle(UnitKindDetail::DRONE_01);
    steps(1);  // start
    // Straight behind, the target lies to neither side, so a turn chosen by side alone could take
    // this for facing it and stop.
    v->Target_To_Pos({0, 0, -20});
    // Set by hand so that the step has something to clear: a vehicle that is turning away from its
    // aim may not stay marked as on target.
    v->bhpTarget.isOnTargeted = true;
    steps(1);
    EXPECT_TRUE(v->bhpTurn.isTurning);
    EXPECT_FALSE(v->bhpTarget.isOnTargeted);
    EXPECT_NE(heading(v), 0.0f);
    // Straight ahead it stops turning.
    MbvVehicle* w = vehicle(UnitKindDetail::DRONE_01, {30, 0, 0});
    steps(1);
    w->Target_To_Pos({30, 0, 40});
    steps(1);
    EXPECT_FALSE(w->bhpTurn.isTurning);
    EXPECT_NEAR(heading(w), 0.0f, 1e-3f);
}

TEST_F(Computer, TurnsTowardTheSideOfTheTarget) {
    MbvVehicle* v = vehicle(UnitKindDetail::DRONE_01);
    steps(1);
    v->Target_To_Pos({20, 0, 1});
    steps(1);
    EXPECT_FLOAT_EQ(v->bhpTurn.ccvTurnSign, 1.0f);
    EXPECT_GT(heading(v), 0.0f);
    steps(100);
    // Seen from the start the target lies at about 87 degrees. The drone also moves while it
    // turns, so the tolerance is wide.
    EXPECT_NEAR(heading(v), 90.0f, 10.0f);
}

TEST_F(Computer, ADroneDrivesToAPositionAndNeverStopsOnItsOwn) {
    MbvVehicle* v = vehicle(UnitKindDetail::DRONE_03);
    steps(1);
    v->Target_To_Pos({0, 0, 3});
    steps(150);  // three seconds, past the target
    EXPECT_TRUE(v->bhpMove.isMoving);
    EXPECT_GE(v->bhpMove.ccvMoveRatioHor, 1.0f);
    // The ratio grows step by step and stops after reaching 1, so it may end slightly above it, by
    // less than 0.03.
    EXPECT_LT(v->bhpMove.ccvMoveRatioHor, 1.03f);
    const float speed = glm::length(v->rbUnit->velocity());
    // Speed is proportional to the ratio: 0.02 * 2 * 70 is 2.8 at a ratio of 1. Reaching the
    // position does not slow the drone.
    EXPECT_NEAR(speed, 0.02f * 2.0f * 70.0f * v->bhpMove.ccvMoveRatioHor, 0.01f);
}

TEST_F(Computer, WithinFiringDistanceOfAUnitItHoldsButTurns) {
    MbvVehicle* v = vehicle(UnitKindDetail::DRONE_01);
    ih::MbvUnit* target = gen(UnitKindDetail::HIVE_01, 2, {8, 0, 0});
    // An aim height of 0 keeps the aim point level with the drone, so the distance is decided on
    // the ground plane.
    target->ccvTargetYUp = 0.0f;
    steps(1);
    v->Target_To_Object(&target->gameObject());
    steps(10);
    EXPECT_FALSE(v->bhpMove.isMoving);
    // Holding means that the move ratio is back at 0 too, not just that the flag is off, while the
    // heading goes on changing.
    EXPECT_FLOAT_EQ(v->bhpMove.ccvMoveRatioHor, 0.0f);
    EXPECT_GT(heading(v), 5.0f);
    // Farther than the firing distance it closes in.
    target->transform().setPosition({30, 0, 0});
    steps(5);
    EXPECT_TRUE(v->bhpMove.isMoving);
}

// A unit that comes too near (a car driving into the drone) is not carried along: the drone
// backs away to half its firing distance, facing it, and holds there without lurching back.
TEST_F(Computer, TooNearItsTargetItBacksAwayAndHolds) {
    MbvVehicle* v = vehicle(UnitKindDetail::DRONE_01);
    ih::MbvUnit* target = gen(UnitKindDetail::HIVE_01, 2, {0, 0, 2.5f});
    target->ccvTargetYUp = 0.0f;
    steps(1);
    v->Target_To_Object(&target->gameObject());
    // The bounds are taken from the drone's own firing distance, so the test follows the kind's
    // value.
    const float fire = v->bhpTarget.ccvDistanceFire;
    float nearest = 1e9f;
    for (int i = 0; i < 250; ++i) {
        steps(1);
        // The smallest distance over the whole run catches a lurch forward that the final distance
        // would not show. The start is 2.5, so 2.4 allows for a slight drift only.
        nearest = std::min(
            nearest, glm::distance(v->transform().position(), target->transform().position()));
    }
    const float held = glm::distance(v->transform().position(), target->transform().position());
    EXPECT_GE(held, fire * 0.5f);
    EXPECT_LT(held, fire);
    EXPECT_GE(nearest, 2.4f) << "it never closes in on a unit it is too near to";
    EXPECT_FALSE(v->bhpMove.isMoving);
    EXPECT_NEAR(heading(v), 0.0f, 5.0f) << "it faces the unit as it backs away";
}

TEST_F(Computer, ALauncherNeverMovesOrTurnsItsBody) {
    MbvVehicle* v = vehicle(UnitKindDetail::LAUNCHER_02, {5, 0, 5});
    steps(1);
    v->Target_To_Pos({-20, 0, -20});
    const glm::quat q = v->transform().rotation();
    steps(100);
    EXPECT_FALSE(v->bhpTurn.canTurn);
    EXPECT_FALSE(v->bhpMove.canMove);
    EXPECT_NEAR(glm::distance(v->transform().position(), glm::vec3(5, 0, 5)), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(v->transform().rotation(), q)), 1.0f, 1e-6f);
}

TEST_F(Computer, DronesBankIntoTurnsAndLevelOut) {
    MbvVehicle* v = vehicle(UnitKindDetail::DRONE_01);
    steps(1);
    v->Target_To_Pos({-50, 0, 0.5f});  // to the left
    steps(10);
    EXPECT_FLOAT_EQ(v->bhpTurn.ccvTurnSign, -1.0f);
    // The bank grows by 70 degrees a second: ten steps of 0.02 s make 14 degrees. The visible body
    // carries the same angle about its z axis.
    EXPECT_NEAR(v->bhpSideaway.ccvSideawayAngle, 10 * 0.02f * 70.0f, 1e-3f);
    EXPECT_NEAR(v->goBody->transform().localEulerAngles().z, v->bhpSideaway.ccvSideawayAngle,
                1e-2f);
    steps(40);
    // The bank stops growing once it has passed 20, so it can overshoot by one step of 1.4 degrees
    // at most, to 21.4.
    EXPECT_LE(v->bhpSideaway.ccvSideawayAngle, 20.0f + 70.0f * 0.02f + 1e-4f);
    // Facing the target: the bank returns to 0 and the rate is 40 from then on.
    v->Target_To_Pos(v->transform().position() + v->transform().forward() * 30.0f);
    // Even at 40 degrees a second, 0.8 a step, sixty steps cover 48 degrees, more than the bank
    // there can be. It must land on exactly 0 and not swing past.
    steps(60);
    EXPECT_FLOAT_EQ(v->bhpSideaway.ccvSideawayAngle, 0.0f);
    EXPECT_FLOAT_EQ(v->bhpSideaway.ccvSideawayStep, 40.0f);
}

TEST_F(Computer, PropellersTurnAndTheirShadowTurnsWithThem) {
    auto* drone = dynamic_cast<MbvVehicle*>(gen(UnitKindDetail::DRONE_03));
    ih::MbvPropeller* p = drone->lstPropellers[0].get();
    ASSERT_TRUE(p->isShadowUsing);
    steps(2);
    // The propeller is checked after a drawn frame of 0.1 s, following two steps that let the
    // drone start.
    driver.runFrame(0.1f);
    const float yaw = p->transform().localEulerAngles().y;
    EXPECT_GT(yaw, 1.0f);
    // World rotations are compared, since the shadow body need not share the propeller's parent;
    // the sign of the quaternion does not matter.
    EXPECT_NEAR(
        std::fabs(glm::dot(p->goShadowBody->transform().rotation(), p->transform().rotation())),
        1.0f, 1e-5f);
}

TEST_F(Computer, WheelBodiesFollowTheirColliders) {
    ground();
    auto* v = dynamic_cast<MbvVehicle*>(gen(UnitKindDetail::CAR_01, 2, {0, 0.05f, 0}));
    steps(20);
    ih::MbvWheel* fl = v->bhpWheel.flWheel.get();
    // The drawn wheel must sit where the collider puts it, spring travel included, and above the
    // ground once the car has settled for twenty steps.
    EXPECT_NEAR(glm::distance(fl->goBody->transform().position(), fl->vecPosA), 0.0f, 1e-4f);
    EXPECT_GT(fl->vecPosA.y, 0.0f);
}

}  // namespace
}  // namespace unittest
