#pragma once
// A simulated body. Its colliders are the solid colliders on its object and below it (down to
// another Rigidbody). The object's origin is the body's centre of mass.
//
// Dynamic bodies move the object after each step; setting the object's transform from code
// teleports the body (its velocity is kept). Kinematic bodies, and bodies with every axis
// frozen, follow their object's transform and push dynamic bodies out of the way.
//
// A dynamic body that has rested (slower than 0.1 m/s and 0.1 rad/s) for two seconds sleeps:
// it keeps its contacts and costs nothing until a moving body touches it, it is teleported,
// given a velocity, force or impulse that moves it, its wheels are driven, braked or steered,
// or a solid it rests on moves or goes away.

#include <glm/vec3.hpp>

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace eng {

namespace detail {
struct BodyRec;
class WorldImpl;
}  // namespace detail

class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    bool isKinematic() const { return kinematic_; }
    void setIsKinematic(bool k);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g);
    int constraints() const { return constraints_; }
    void setConstraints(int flags);
    // Velocity damping per second (0: none).
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    // Radians per second about the world axes.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    bool isSleeping() const;
    void wakeUp();
    // Velocity of the body's point at a world position.
    glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;

    void addForce(const glm::vec3& f, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const glm::vec3& f, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& t, ForceMode mode = ForceMode::Force);

    void awake() override;
    void onDestroy() override;

  private:
    friend class detail::WorldImpl;
    void markDirty();
    void applyAtOnce(const glm::vec3& linear, const glm::vec3& angular);

    detail::BodyRec* rec_ = nullptr;
    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    int constraints_ = kConstraintsNone;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    // Held here until the body exists.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    // Forces and torques gathered for the next step.
    glm::vec3 force_{0.0f};
    glm::vec3 torque_{0.0f};
};

}  // namespace eng
