/*
 * Gives a scene object its body settings, velocities and forces, whether or not Bullet currently
 * simulates it. Settings are stored and the record is marked dirty for the next sync. Velocity
 * changes go straight to a live dynamic body and otherwise stay in the component's fields.
 * Continuous forces and torques are only summed here, for the next step to use.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace eng {

namespace {
// Returns the Bullet body only while it is in the world and drives its object. It is null for
// bodies that follow their transform, so these keep their velocity in the component and never
// report as sleeping.
btRigidBody* liveBody(detail::BodyRec* rec) {
    return rec && rec->inWorld && !rec->followsTransform ? rec->body.get() : nullptr;
}

// Applies an impulse; a sleeping body wakes when it changes its velocity enough to move.
template <class Apply>
void applyImpulseTo(btRigidBody& b, Apply apply) {
    // Bullet derives the change from mass, inertia and frozen axes, so it is measured as after
    // minus before. The old velocities must be copied before apply runs.
    const btVector3 v = b.getLinearVelocity(), w = b.getAngularVelocity();
    apply();
    detail::wakeIfMoved(b, b.getLinearVelocity() - v, b.getAngularVelocity() - w);
}
}  // namespace

// onDestroy may have removed the body already, which leaves rec_ null. The test also avoids
// calling physics(), which would create a world if there were none.
Rigidbody::~Rigidbody() {
    if (rec_) physics().impl().removeBody(this);
}

void Rigidbody::awake() {
    physics().impl().addBody(this);
}

void Rigidbody::onDestroy() {
    if (rec_) physics().impl().removeBody(this);
}

void Rigidbody::markDirty() {
    if (!rec_) return;
    rec_->dirty = true;
    physics().impl().markDirty(rec_);
}

void Rigidbody::setMass(float m) {
    if (m == mass_) return;
    mass_ = m;
    markDirty();
}

void Rigidbody::setIsKinematic(bool k) {
    if (k == kinematic_) return;
    kinematic_ = k;
    markDirty();
}

void Rigidbody::setUseGravity(bool g) {
    if (g == useGravity_) return;
    useGravity_ = g;
    markDirty();
}

void Rigidbody::setConstraints(int flags) {
    if (flags == constraints_) return;
    constraints_ = flags;
    markDirty();
}

void Rigidbody::setDrag(float d) {
    if (d == drag_) return;
    drag_ = d;
    markDirty();
}

void Rigidbody::setAngularDrag(float d) {
    if (d == angularDrag_) return;
    angularDrag_ = d;
    markDirty();
}

glm::vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = liveBody(rec_)) return detail::toGlm(b->getLinearVelocity());
    return velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    velocity_ = v;
    // Frozen axes stay frozen whatever the caller asks for.
    if (btRigidBody* b = liveBody(rec_)) {
        // A linear factor of (1, 0, 1) turns a request for (3, 2, 0) into (3, 0, 0).
        const btVector3 to = detail::toBt(v) * b->getLinearFactor();
        // The change is passed, not the new speed, so it has to be computed before the body's
        // velocity is overwritten.
        detail::wakeIfMoved(*b, to - b->getLinearVelocity(), btVector3(0, 0, 0));
        b->setLinearVelocity(to);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = liveBody(rec_)) return detail::toGlm(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    if (btRigidBody* b = liveBody(rec_)) {
        const btVector3 to = detail::toBt(w) * b->getAngularFactor();
        detail::wakeIfMoved(*b, btVector3(0, 0, 0), to - b->getAngularVelocity());
        b->setAngularVelocity(to);
    }
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* b = liveBody(rec_);
    return b && !b->isActive();
}

void Rigidbody::wakeUp() {
    detail::wakeBody(liveBody(rec_));
}

glm::vec3 Rigidbody::pointVelocity(const glm::vec3& p) const {
    if (btRigidBody* b = liveBody(rec_))
        return detail::toGlm(
            b->getVelocityInLocalPoint(detail::toBt(p) - b->getCenterOfMassPosition()));
    return velocity_;
}

// Adds velocity changes, not impulses: callers have already divided by the mass. On a live body
// frozen axes are masked out; otherwise the changes gather in the stored velocities.
void Rigidbody::applyAtOnce(const glm::vec3& linear, const glm::vec3& angular) {
    if (btRigidBody* b = liveBody(rec_)) {
        const btVector3 dv = detail::toBt(linear) * b->getLinearFactor();
        const btVector3 dw = detail::toBt(angular) * b->getAngularFactor();
        detail::wakeIfMoved(*b, dv, dw);
        b->setLinearVelocity(b->getLinearVelocity() + dv);
        b->setAngularVelocity(b->getAngularVelocity() + dw);
        return;
    }
    velocity_ += linear;
    angularVelocity_ += angular;
}

void Rigidbody::addForce(const glm::vec3& f, ForceMode mode) {
    // A mass of zero or less counts as 1, which keeps the impulse division finite. An impulse of
    // 10 on a mass of 5 adds 2 m/s at once, while an acceleration of 3 on a mass of 2 gathers 6
    // newtons.
    const float m = mass_ > 0.0f ? mass_ : 1.0f;
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            force_ += f * m;
            break;
        case ForceMode::Impulse:
            applyAtOnce(f / m, glm::vec3(0.0f));
            break;
        case ForceMode::VelocityChange:
            applyAtOnce(f, glm::vec3(0.0f));
            break;
    }
}

void Rigidbody::addForceAtPosition(const glm::vec3& f, const glm::vec3& p, ForceMode mode) {
    // The lever arm runs from the object's origin, which is the centre of mass, in world axes.
    // With r (1, 0, 0), a force of (0, 0, 10) adds a torque of (0, -10, 0).
    const glm::vec3 r = p - gameObject().transform().position();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        const glm::vec3 force = mode == ForceMode::Force ? f : f * mass_;
        force_ += force;
        torque_ += glm::cross(r, force);
        return;
    }
    const glm::vec3 impulse = mode == ForceMode::Impulse ? f : f * mass_;
    if (btRigidBody* b = liveBody(rec_)) {
        applyImpulseTo(*b, [&] { b->applyImpulse(detail::toBt(impulse), detail::toBt(r)); });
        return;
    }
    velocity_ += impulse / (mass_ > 0.0f ? mass_ : 1.0f);
}

void Rigidbody::addTorque(const glm::vec3& t, ForceMode mode) {
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        torque_ += t;
        return;
    }
    btRigidBody* b = liveBody(rec_);
    if (mode == ForceMode::VelocityChange) {
        applyAtOnce(glm::vec3(0.0f), t);
    } else if (b) {
        // Turning an angular impulse into a velocity takes the inertia that Bullet keeps, so this
        // case needs a live body.
        applyImpulseTo(*b, [&] { b->applyTorqueImpulse(detail::toBt(t)); });
    }
}

}  // namespace eng
