// Resting bodies sleep: a dynamic body that has moved slower than the sleeping thresholds for
// a while leaves the simulation until something wakes it. Bullet wakes a body that an awake
// body or a kinematic body touches; everything else that should wake one is decided here: a
// teleport, a velocity, force or impulse that would move it, a change of its wheels' inputs,
// and a solid that it rests on or against moving or going away.

#include <cmath>

#include "engine/physics/physics_internal.h"

namespace eng::detail {

namespace {

// A solid is looked for this far around a changed one, for bodies resting against it.
constexpr float kRestingGap = 0.05f;

struct WakeCallback : btBroadphaseAabbCallback {
    const btCollisionObject* self = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (o != self) wakeBody(btRigidBody::upcast(o));
        return true;
    }
};

}  // namespace

void wakeBody(btRigidBody* body) {
    if (body && !body->isStaticOrKinematicObject() && !body->isActive()) body->activate();
}

void wakeIfMoved(btRigidBody& body, const btVector3& linear, const btVector3& angular) {
    if (body.isActive()) return;
    if (linear.length2() > kSleepLinear * kSleepLinear ||
        angular.length2() > kSleepAngular * kSleepAngular)
        body.activate();
}

void WorldImpl::wakeAround(const btCollisionObject& o) {
    const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    if (!proxy) return;
    const btVector3 gap(kRestingGap, kRestingGap, kRestingGap);
    WakeCallback wake;
    wake.self = &o;
    broadphase_->aabbTest(proxy->m_aabbMin - gap, proxy->m_aabbMax + gap, wake);
}

bool WorldImpl::keepSleeping(BodyRec& b) {
    bool changed = false;
    for (WheelRec* r : b.wheels) {
        const WheelCollider& w = *r->comp;
        const WheelInputs now{w.isActiveAndEnabled(), w.motorTorque, w.brakeTorque, w.steerAngle};
        if (!(now == r->inputs)) changed = true;
    }
    if (changed) {
        b.body->activate();
        return false;
    }
    // At rest: the wheels stand still.
    for (WheelRec* r : b.wheels) {
        r->comp->spin_ = 0.0f;
        r->comp->rpm_ = 0.0f;
    }
    return true;
}

void WorldImpl::noteWheelInputs(BodyRec& b) {
    for (WheelRec* r : b.wheels) {
        const WheelCollider& w = *r->comp;
        r->inputs = {w.isActiveAndEnabled(), w.motorTorque, w.brakeTorque, w.steerAngle};
    }
}

}  // namespace eng::detail
