// The player's car: mass 1000, rear-wheel drive up to 200 N·m, brakes of 90,000 N·m, a wheel
// speed limit of 100 rpm and steering up to 15 degrees, on wheels of radius 0.24.

#include <cmath>
#include <vector>

#include "engine/scene/euler.h"
#include "physics_fixture.h"

namespace phys_test {
namespace {

constexpr float kTorque = 200.0f;
constexpr float kBrake = 200.0f * 450.0f;
constexpr float kMaxRpm = 100.0f;
constexpr float kMaxSteer = 15.0f;

// The driving rule of the player's vehicle, on the physics step.
struct Driver : eng::Component {
    eng::WheelCollider* fl = nullptr;
    eng::WheelCollider* fr = nullptr;
    eng::WheelCollider* rl = nullptr;
    eng::WheelCollider* rr = nullptr;
    float throttle = 0.0f;  // -1..1; 0 brakes
    float steer = 0.0f;     // -1..1
    // Under the limit the motor torque is set and the brake let go; at the limit or with no
    // throttle the brake comes on. The motor torque is written only in the first case, so its last
    // value stays while braking, far outweighed by the brake. The left rear wheel's speed decides
    // for both rear wheels.
    void fixedUpdate() override {
        bool brake = true;
        if (throttle != 0.0f && std::fabs(rl->rpm()) < kMaxRpm) {
            rl->motorTorque = rr->motorTorque = kTorque * throttle;
            brake = false;
        }
        // Throttle against the rolling direction brakes first. Rolling forward at 60 rpm with
        // throttle -1 the brake is on; once the wheel is down to 30 the motor alone works.
        if (throttle < 0 && rl->rpm() > 30) brake = true;
        if (throttle > 0 && rl->rpm() < -30) brake = true;
        rl->brakeTorque = rr->brakeTorque = brake ? kBrake : 0.0f;
        fl->steerAngle = fr->steerAngle = kMaxSteer * steer;
    }
};

class Vehicle : public PhysicsTest {
  protected:
    eng::GameObject* car = nullptr;
    eng::Rigidbody* rb = nullptr;
    Driver* drive = nullptr;

    // The place is local to the wheels node. The centre is raised by 0.14, so it sits 0.38 above
    // the car's origin; at rest the wheel hangs about 0.14 below that, one radius above the
    // ground.
    eng::WheelCollider* wheel(eng::GameObject* wheels, const glm::vec3& at) {
        eng::GameObject* w = scene().createObject("goWheel", wheels);
        w->transform().setLocalPosition(at);
        auto* wc = w->addComponent<eng::WheelCollider>();
        wc->center = {0, 0.14f, 0};
        wc->radius = 0.24f;
        return wc;
    }

    void buildCar(const glm::vec3& at) {
        car = scene().createObject("goUnit_CAR_01_1");
        car->transform().setPosition(at);
        // Pitch and roll are frozen, so the car can only yaw; the suspension cannot tilt it.
        rb = body(car, 1000.0f, eng::kFreezeRotationX | eng::kFreezeRotationZ);
        auto* col = car->addComponent<eng::BoxCollider>();
        // The box spans heights 0.25 to 1.15 above the origin, which leaves the wheels alone to
        // carry the car.
        col->setCenter({0, 0.7f, -0.2f});
        col->setSize({1.16f, 0.9f, 1.66f});
        eng::GameObject* wheels =
            scene().createObject("goWheels", scene().createObject("goBody", car));
        // The four wheel pointers must be filled before the next step, since fixedUpdate() uses
        // them without a check.
        drive = car->addComponent<Driver>();
        drive->fl = wheel(wheels, {-0.48f, 0.24f, 0.37f});
        drive->fr = wheel(wheels, {0.48f, 0.24f, 0.37f});
        drive->rl = wheel(wheels, {-0.48f, 0.24f, -0.77f});
        drive->rr = wheel(wheels, {0.48f, 0.24f, -0.77f});
    }

    float speed() const { return glm::length(rb->velocity()); }
    float heading() const {
        const glm::vec3 f = car->transform().forward();
        // Zero along +z and positive towards +x: a forward of (1, 0, 0) gives 90 degrees.
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(Vehicle, StandsStillOnItsSuspension) {
    ground();
    buildCar({0, 0.3f, 0});
    // Dropped from 0.3, the car gets two seconds to settle; the next two must show no creep.
    steps(100);
    const glm::vec3 rest = car->transform().position();
    steps(100);
    EXPECT_LT(glm::length(car->transform().position() - rest), 1e-3f);
    EXPECT_LT(speed(), 1e-3f);
    for (auto* w : {drive->fl, drive->fr, drive->rl, drive->rr}) {
        EXPECT_TRUE(w->isGrounded());
        EXPECT_NEAR(w->rpm(), 0.0f, 0.5f);
        glm::vec3 p;
        glm::quat q;
        w->getWorldPose(p, q);
        EXPECT_NEAR(p.y, 0.24f, 0.01f);  // wheel centre one radius above the ground
    }
    // The body sits near the ground, not on it.
    EXPECT_NEAR(rest.y, 0.0f, 0.06f);
}

TEST_F(Vehicle, AcceleratesHoldsItsLimitBrakesAndRests) {
    ground();
    buildCar({0, 0.05f, 0});
    steps(25);
    drive->throttle = 1.0f;
    // The front wheels have neither motor nor brake, so they show the road speed, while the rear
    // ones show what motor and brake do.
    std::vector<float> front, rear;
    for (int i = 0; i < 250; ++i) {  // five seconds of full throttle
        steps(1);
        front.push_back(drive->fl->rpm());
        rear.push_back(drive->rl->rpm());
    }
    EXPECT_GT(front[50], 20.0f);  // under way after a second
    // Once at the limit, each brake pulse (the rear wheels lock for a step) brings it back.
    float lo = 1e9f, hi = -1e9f, rearHi = -1e9f;
    // Skips the first three seconds, which belong to the run-up.
    for (size_t i = 150; i < front.size(); ++i) {
        lo = std::min(lo, front[i]);
        hi = std::max(hi, front[i]);
        rearHi = std::max(rearHi, rear[i]);
    }
    EXPECT_GT(lo, 92.0f);
    EXPECT_LT(hi, kMaxRpm + 2.0f);
    EXPECT_LT(rearHi, kMaxRpm + 2.0f);
    // 100 rpm is 1.667 turns a second, and at radius 0.24 that makes about 2.51 units/s.
    const float limitSpeed = kMaxRpm / 60.0f * 2.0f * 3.14159265f * 0.24f;
    EXPECT_NEAR(speed(), limitSpeed, 0.15f);
    // Five seconds at full limit speed would give about 12.6, so 6 leaves room for the run-up.
    EXPECT_GT(car->transform().position().z, 6.0f);
    EXPECT_NEAR(car->transform().position().x, 0.0f, 0.05f);  // straight ahead

    drive->throttle = 0.0f;  // released: the rear wheels brake
    steps(50);
    EXPECT_LT(speed(), 0.01f);
    const glm::vec3 stopped = car->transform().position();
    steps(100);
    EXPECT_LT(glm::length(car->transform().position() - stopped), 1e-3f);
    EXPECT_NEAR(drive->rl->rpm(), 0.0f, 0.5f);
    EXPECT_NEAR(car->transform().up().y, 1.0f, 1e-4f);
}

TEST_F(Vehicle, ParkedItSleepsAndTheThrottleOrTheBrakeWakesIt) {
    ground();
    buildCar({0, 0.05f, 0});
    steps(200);
    // The driver still runs and writes the same full brake torque each step, so writing an
    // unchanged value must not keep the car awake.
    ASSERT_TRUE(rb->isSleeping());
    for (auto* w : {drive->fl, drive->fr, drive->rl, drive->rr}) EXPECT_TRUE(w->isGrounded());
    drive->throttle = 1.0f;
    steps(1);
    EXPECT_FALSE(rb->isSleeping());
    steps(100);
    EXPECT_GT(car->transform().position().z, 1.0f);

    // Parked again, then released with no throttle: the brake's change wakes it for a look.
    drive->throttle = 0.0f;
    steps(250);
    ASSERT_TRUE(rb->isSleeping());
    // Disabled first, or its next fixedUpdate() would put the brake back on before the step.
    car->getComponent<Driver>()->setEnabled(false);
    drive->rl->brakeTorque = drive->rr->brakeTorque = 0.0f;
    steps(1);
    EXPECT_FALSE(rb->isSleeping());
}

TEST_F(Vehicle, SteersRightWithoutSliding) {
    ground();
    buildCar({0, 0.05f, 0});
    steps(25);
    drive->throttle = 1.0f;
    drive->steer = 1.0f;
    // Measured at a rear wheel, which does not steer, and only after the first 51 steps.
    float maxSideSlip = 0.0f;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        eng::WheelHit h;
        if (i > 50 && drive->rl->getGroundHit(h))
            maxSideSlip = std::max(maxSideSlip, std::fabs(h.sidewaysSlip));
    }
    // A turn to the right (positive heading) of a good part of a circle.
    EXPECT_GT(heading(), 30.0f);
    EXPECT_GT(car->transform().position().x, 0.5f);
    EXPECT_LT(maxSideSlip, 0.05f);
    glm::vec3 p;
    glm::quat q;
    drive->fl->getWorldPose(p, q);
    // This is the wheel's own x axis, the one it spins about, so rolling does not change it and
    // only a tilt would give it a y part.
    const glm::vec3 wheelFwd = q * glm::vec3(1, 0, 0);  // axle stays level
    EXPECT_NEAR(wheelFwd.y, 0.0f, 1e-3f);
}

TEST_F(Vehicle, ReversesWhenThrottleIsBackward) {
    ground();
    buildCar({0, 0.05f, 0});
    steps(25);
    drive->throttle = -1.0f;
    steps(150);
    // From rest the rpm is not above 30, so no braking comes first. The limit uses the absolute
    // speed and holds in reverse too.
    EXPECT_LT(drive->rl->rpm(), -50.0f);
    EXPECT_LT(car->transform().position().z, -1.0f);
}

TEST_F(Vehicle, WheelsInTheAirSpinFromTheMotorAndStopOnTheBrake) {
    buildCar({0, 20, 0});
    rb->setUseGravity(false);
    // With throttle 0 the driver would brake the rear wheels at each step and overwrite the
    // torques set by hand.
    car->getComponent<Driver>()->setEnabled(false);
    drive->rl->motorTorque = 200.0f;
    steps(5);
    EXPECT_FALSE(drive->rl->isGrounded());
    // The 100 rpm limit is the driver's rule, not the wheel's, so an unloaded wheel runs past it.
    EXPECT_GT(drive->rl->rpm(), 100.0f);
    EXPECT_EQ(drive->fl->rpm(), 0.0f);
    drive->rl->motorTorque = 0.0f;
    drive->rl->brakeTorque = kBrake;
    steps(1);
    // Exactly zero after one step: a brake far stronger than needed stops the wheel without
    // turning it backwards.
    EXPECT_EQ(drive->rl->rpm(), 0.0f);
}

}  // namespace
}  // namespace phys_test
