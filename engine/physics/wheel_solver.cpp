// Wheel forces of a vehicle body, applied as impulses just before Bullet's step.
//
// Suspension: a ray per wheel; the spring carries the wheel's share of the body's weight at the
// target position, plus stiffness and damping about it. Tyres: a small sequential-impulse
// solve over the grounded wheels that holds each contact point still along and across the
// wheel, within the grip of the tyre (a friction ellipse on the wheel's load). Along the
// wheel, the motor torque pushes and the brake and rolling resistance may hold up to their
// torque; the solve looks at the velocity the body will have after gravity, so that standing
// and braked wheels stay put instead of creeping.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/box_queries.h"
#include "engine/physics/physics_internal.h"
#include "engine/scene/game_object.h"

namespace eng::detail {

namespace {

constexpr int kIterations = 6;
constexpr float kTwoPi = 6.28318530718f;
// One radian per second is about 9.55 revolutions per minute.
constexpr float kRpmPerRadPerSec = 60.0f / kTwoPi;

// A wheel's geometry in world units, with the object's scale applied; origin is the fully
// compressed wheel centre.
struct WheelFrame {
    Pose pose;
    glm::vec3 origin{0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float radius = 0.0f;
    float travel = 0.0f;
};

WheelFrame frameOf(const WheelCollider& w) {
    WheelFrame f;
    f.pose = worldPose(w.gameObject());
    const float sy = std::fabs(f.pose.scale.y);
    f.up = f.pose.rotation * glm::vec3(0, 1, 0);
    f.origin = f.pose.transformPoint(w.center);
    // The radius is a divisor later on, so it is kept above zero. The travel may be zero, which
    // leaves a wheel that cannot move along its suspension.
    f.radius = std::max(1e-3f, w.radius * sy);
    f.travel = std::max(0.0f, w.suspensionDistance * sy);
    return f;
}

// How much a unit impulse along d at offset r changes the velocity of that point along d.
float denominator(const btRigidBody& b, const btVector3& r, const btVector3& d) {
    // The factors drop frozen axes from both the push and the turn it causes, as Bullet does when
    // it applies the impulse. A push through the centre of a free 1000 kg body gives 0.001.
    const btVector3 dl = d * b.getLinearFactor();
    const btVector3 dw = (b.getInvInertiaTensorWorld() * r.cross(dl)) * b.getAngularFactor();
    return b.getInvMass() * dl.dot(d) + dw.dot(r.cross(d));
}

// A direction in which the body cannot move gets 0, so the solver makes no correction along it
// instead of dividing by almost nothing.
float inverseOf(float d) {
    return d > 1e-9f ? 1.0f / d : 0.0f;
}

// One grounded wheel during the solve. Apart from load, which is in newtons, its strengths are
// impulses for this step; massF and massS turn a contact speed into the impulse that cancels it,
// and accLong and accLat are the totals applied so far.
struct Tyre {
    WheelCollider* w = nullptr;
    btVector3 rel, fwd, side;
    float radius = 0.0f;
    float load = 0.0f;
    float drive = 0.0f;  // impulse the motor gives this step
    float hold = 0.0f;   // impulse the brake and rolling resistance can give
    float massF = 0.0f, massS = 0.0f;
    float accLong = 0.0f, accLat = 0.0f;
    bool sliding = false;
};

void spinInAir(WheelCollider& w, float radius, float dt, float& spin) {
    // Treats the wheel as a solid disc. A mass of 20 and radius 0.5 give an inertia of 2.5, so a
    // torque of 100 over 0.02 s adds 0.8 rad/s.
    const float inertia = std::max(1e-4f, 0.5f * w.mass * radius * radius);
    spin += w.motorTorque / inertia * dt;
    const float stop =
        (std::max(0.0f, w.brakeTorque) + w.wheelDampingRate * std::fabs(spin)) * dt / inertia;
    // Braking and damping may stop the spin but not reverse it, so a loss larger than the spin
    // ends at exactly zero.
    spin = std::fabs(spin) <= stop ? 0.0f : spin - std::copysign(stop, spin);
}

}  // namespace

// Measures the suspension and pushes the body up at the contact. It has to run before the tyre
// solve, which takes the load, contact point and normal from hit_.
void WheelSolver::castWheel(btDiscreteDynamicsWorld& world, BodyRec& body, WheelCollider& w,
                            float dt) {
    btRigidBody& rb = *body.body;
    const WheelFrame f = frameOf(w);
    const float reach = f.travel + f.radius;
    const btVector3 from = toBt(f.origin), to = toBt(f.origin - f.up * reach);
    const auto ground = [&body](const btCollisionObject* o) {
        const Proxy* p = WorldImpl::proxyOf(o);
        // Static ground has a null body and so passes; the vehicle's own colliders are excluded
        // because the ray starts among them.
        return p && !p->trigger && p->body != &body;
    };
    BoxHit hit;
    if (!rayBoxes(world, from, to, ground, hit)) {
        w.grounded_ = false;
        w.compression_ = 0.0f;
        // A negative value means there is no earlier compression. On landing the damper then
        // starts from a rate of zero instead of seeing the whole compression as one sudden
        // movement.
        w.lastCompression_ = -1.0f;
        w.hit_ = WheelHit{};
        return;
    }
    const float dist = hit.fraction * reach;
    // With travel 0.3 and radius 0.5 the ray is 0.8 long. A hit at 0.65 puts the wheel centre 0.15
    // below its top position, so 0.15 of the travel is used.
    const float c = std::clamp(f.travel - (dist - f.radius), 0.0f, f.travel);
    const float rate = w.lastCompression_ < 0.0f ? 0.0f : (c - w.lastCompression_) / dt;
    w.lastCompression_ = c;
    w.compression_ = c;
    w.grounded_ = true;

    const float mass = inverseOf(rb.getInvMass());
    const float sprung = mass / static_cast<float>(std::max<size_t>(1, body.wheels.size()));
    const JointSpring& s = w.suspensionSpring;
    const float target = std::clamp(s.targetPosition, 0.0f, 1.0f) * f.travel;
    // At the target only the share of the weight remains: 1200 kg on four wheels gives about 2943
    // N each under default gravity. A further 0.01 m on a spring of 35000 adds 350 N. The lower
    // bound keeps the suspension from pulling the body to the ground.
    const float force = std::max(
        0.0f, sprung * rb.getGravity().length() + s.spring * (c - target) + s.damper * rate);
    const btVector3 rel = hit.point - rb.getCenterOfMassPosition();
    rb.applyImpulse(toBt(f.up) * (force * dt), rel);

    Collider* other = WorldImpl::colliderOf(hit.object, hit.child);
    w.hit_ = WheelHit{};
    w.hit_.gameObject = other ? &other->gameObject() : nullptr;
    w.hit_.point = toGlm(hit.point);
    w.hit_.normal = toGlm(hit.normal);
    w.hit_.force = force;
}

void WheelSolver::solve(btDiscreteDynamicsWorld& world, BodyRec& body, float dt) {
    btRigidBody& rb = *body.body;
    // A body without inverse mass cannot be moved by impulses, so its wheels are left as they are.
    if (rb.getInvMass() <= 0.0f) return;
    // Looked up over all wheels first, so that undriven wheels do not hold still a vehicle that
    // another wheel is trying to move off.
    bool anyMotor = false;
    for (WheelRec* r : body.wheels)
        if (r->comp->isActiveAndEnabled() && r->comp->motorTorque != 0.0f) anyMotor = true;

    std::vector<Tyre> tyres;
    tyres.reserve(body.wheels.size());
    // Bullet adds gravity during its own step, so this is only a prediction for the tyre solve and
    // is not applied to the body here.
    const btVector3 gravityStep = rb.getGravity() * dt * rb.getLinearFactor();
    for (WheelRec* r : body.wheels) {
        WheelCollider& w = *r->comp;
        if (!w.isActiveAndEnabled()) {
            w.grounded_ = false;
            continue;
        }
        castWheel(world, body, w, dt);
        const WheelFrame f = frameOf(w);
        if (!w.grounded_) {
            spinInAir(w, f.radius, dt, w.spin_);
            w.rpm_ = w.spin_ * kRpmPerRadPerSec;
            continue;
        }
        Tyre t;
        t.w = &w;
        t.radius = f.radius;
        t.load = w.hit_.force;
        t.rel = toBt(w.hit_.point) - rb.getCenterOfMassPosition();
        const glm::vec3 n = w.hit_.normal;
        const glm::quat steer = glm::angleAxis(glm::radians(w.steerAngle), glm::vec3(0, 1, 0));
        glm::vec3 fwd = f.pose.rotation * steer * glm::vec3(0, 0, 1);
        // Lays the rolling direction in the ground plane, so tyre forces do not push into or out
        // of the surface. A wheel pointing almost straight along the normal has no such direction
        // and gets no tyre force.
        fwd -= n * glm::dot(fwd, n);
        if (glm::length(fwd) < 1e-4f) continue;
        fwd = glm::normalize(fwd);
        t.fwd = toBt(fwd);
        t.side = toBt(glm::normalize(glm::cross(n, fwd)));
        t.massF = inverseOf(denominator(rb, t.rel, t.fwd));
        t.massS = inverseOf(denominator(rb, t.rel, t.side));
        // A torque of 500 at radius 0.5 is 1000 N at the contact, or 20 newton-seconds over 0.02
        // s.
        t.drive = w.motorTorque / t.radius * dt;
        t.hold = (std::max(0.0f, w.brakeTorque) / t.radius + w.rollingResistance * t.load) * dt;
        const btVector3 v0 = rb.getLinearVelocity() + rb.getAngularVelocity().cross(t.rel);
        // Raising the hold by the full forward grip lets a nearly stopped vehicle stand on a slope
        // without brakes, up to what the friction ellipse allows.
        if (!anyMotor && std::fabs(v0.dot(t.fwd)) < w.holdSpeed)
            t.hold += w.forwardFriction * t.load * dt;
        tyres.push_back(t);
    }

    for (int it = 0; it < kIterations; ++it) {
        for (Tyre& t : tyres) {
            const btVector3 v =
                rb.getLinearVelocity() + gravityStep + rb.getAngularVelocity().cross(t.rel);
            // The unclamped value would bring the forward speed to zero. With drive 20 and hold 5
            // the total stays between 15 and 25; with no hold it is exactly the drive, so the
            // wheel rolls freely. Clamping the total, not each correction, lets later rounds take
            // back an earlier excess.
            float along =
                std::clamp(t.accLong - v.dot(t.fwd) * t.massF, t.drive - t.hold, t.drive + t.hold);
            float across = t.accLat - v.dot(t.side) * t.massS;
            const float gripF = t.w->forwardFriction * t.load * dt;
            const float gripS = t.w->sidewaysFriction * t.load * dt;
            t.sliding = false;
            // Grip is a divisor below, so a wheel without load or friction must leave here with no
            // tyre force.
            if (gripF <= 0.0f || gripS <= 0.0f) {
                along = across = 0.0f;
            } else {
                const float e =
                    (along / gripF) * (along / gripF) + (across / gripS) * (across / gripS);
                if (e > 1.0f) {
                    // Both parts shrink by one factor, which keeps their ratio. If each alone
                    // equals its grip, e is 2 and both are scaled by about 0.71.
                    const float k = 1.0f / std::sqrt(e);
                    along *= k;
                    across *= k;
                    t.sliding = true;
                }
            }
            // The earlier total is already in the body's velocity, so only the difference is
            // applied. The next tyre in the loop sees the result at once.
            rb.applyImpulse(t.fwd * (along - t.accLong) + t.side * (across - t.accLat), t.rel);
            t.accLong = along;
            t.accLat = across;
        }
    }

    for (Tyre& t : tyres) {
        WheelCollider& w = *t.w;
        const btVector3 v = rb.getLinearVelocity() + rb.getAngularVelocity().cross(t.rel);
        const float vf = v.dot(t.fwd);
        // Sliding alone may come from cornering, so the wheel locks only if the brake force also
        // reaches the forward grip.
        const bool locked =
            t.sliding && std::max(0.0f, w.brakeTorque) / t.radius >= w.forwardFriction * t.load;
        // At 10 m/s with radius 0.5 a rolling wheel turns at 20 rad/s and its forward slip is 0; a
        // locked one has no spin and slips at the full 10 m/s.
        w.spin_ = locked ? 0.0f : vf / t.radius;
        w.rpm_ = w.spin_ * kRpmPerRadPerSec;
        w.hit_.forwardSlip = vf - w.spin_ * t.radius;
        w.hit_.sidewaysSlip = v.dot(t.side);
    }
}

// Derives the drawn pose from the object's transform at the time of the call, combined with the
// compression and spin stored by the last solve.
void WheelSolver::updatePoses(BodyRec& body, float dt) {
    for (WheelRec* r : body.wheels) {
        WheelCollider& w = *r->comp;
        const WheelFrame f = frameOf(w);
        const float drop = w.grounded_ ? f.travel - w.compression_ : f.travel;
        // Keeping the angle within one turn preserves its precision however long the wheel rolls;
        // it is negative after rolling backwards.
        w.spinAngle_ = std::fmod(w.spinAngle_ + w.spin_ * dt, kTwoPi);
        w.posePosition_ = f.origin - f.up * drop;
        // Read from the right, the wheel rolls about its axle, is then steered, and finally takes
        // the object's rotation. Swapping the first two would tilt the steering axis as the wheel
        // turns.
        w.poseRotation_ = f.pose.rotation *
                          glm::angleAxis(glm::radians(w.steerAngle), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(w.spinAngle_, glm::vec3(1, 0, 0));
        w.havePose_ = true;
    }
}

}  // namespace eng::detail
