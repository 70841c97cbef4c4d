#pragma once
// A wheel of a vehicle body: a ray from the wheel's centre straight down (along the body's
// down axis) finds the ground; a spring-damper suspension carries the body; tyre friction
// forward and sideways drives, brakes and steers it.
//
// Travel: the wheel centre moves from `center` (fully compressed) down to `center` minus
// `suspensionDistance` (fully extended). At rest on flat ground it sits at `targetPosition` of
// the travel (0 extended, 1 compressed), whatever the body's mass.
// On the ground the wheel rolls with the ground (rpm follows the speed at its contact point);
// a brake that locks it while it slides reads 0 rpm; in the air it spins up from the motor
// torque against its own inertia.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace eng {

namespace detail {
struct WheelRec;
class WorldImpl;
class WheelSolver;
}  // namespace detail

struct JointSpring {
    float spring = 35000.0f;      // newtons per metre
    float damper = 4500.0f;       // newton-seconds per metre
    float targetPosition = 0.5f;  // rest point along the travel
};

struct WheelHit {
    Weak<GameObject> gameObject;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float force = 0.0f;         // suspension force, newtons
    float forwardSlip = 0.0f;   // sliding speed along the wheel, metres per second
    float sidewaysSlip = 0.0f;  // sliding speed across the wheel, metres per second
};

class WheelCollider : public Component {
  public:
    ~WheelCollider() override;

    // Wheel centre in the object's local space and radius (scaled by the object's scale).
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float mass = 20.0f;  // the wheel's own mass, for its spin in the air
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring;
    // Tyre friction coefficients: the largest grip as a multiple of the load on the wheel.
    float forwardFriction = 1.0f;
    float sidewaysFriction = 1.0f;
    // Resistance to rolling as a fraction of the load; a wheel without motor torque that
    // rolls slower than `holdSpeed` metres per second is held still.
    float rollingResistance = 0.015f;
    float holdSpeed = 0.1f;
    // Angular damping of the wheel's spin in the air, newton-metre-seconds.
    float wheelDampingRate = 0.25f;

    float motorTorque = 0.0f;  // newton-metres, positive drives forward
    float brakeTorque = 0.0f;  // newton-metres, never negative
    float steerAngle = 0.0f;   // degrees about the body's up axis, positive to the right

    // Revolutions per minute, positive when rolling forward.
    float rpm() const { return rpm_; }
    bool isGrounded() const { return grounded_; }
    bool getGroundHit(WheelHit& hit) const;
    // Where the wheel is drawn: its centre and its rotation (steering and rolling).
    void getWorldPose(glm::vec3& pos, glm::quat& rot) const;
    Rigidbody* attachedRigidbody() const;

    void awake() override;
    void onDestroy() override;

  private:
    friend class detail::WorldImpl;
    friend class detail::WheelSolver;
    detail::WheelRec* rec_ = nullptr;
    bool grounded_ = false;
    float rpm_ = 0.0f;
    float spin_ = 0.0f;         // radians per second
    float spinAngle_ = 0.0f;    // radians, for drawing
    float compression_ = 0.0f;  // metres of travel used
    float lastCompression_ = -1.0f;
    WheelHit hit_;
    glm::vec3 posePosition_{0.0f};
    glm::quat poseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool havePose_ = false;
};

}  // namespace eng
