/*
 * Registers a wheel with the physics world and hands out the ground contact and pose that the
 * wheel solver last wrote to it.
 */
#include "engine/physics/wheel_collider.h"

#include <cmath>

#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pose.h"
#include "engine/scene/game_object.h"

namespace eng {

WheelCollider::~WheelCollider() {
    if (rec_) physics().impl().removeWheel(this);
}

void WheelCollider::awake() {
    physics().impl().addWheel(this);
}

void WheelCollider::onDestroy() {
    if (rec_) physics().impl().removeWheel(this);
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::getWorldPose(glm::vec3& pos, glm::quat& rot) const {
    if (havePose_) {
        pos = posePosition_;
        rot = poseRotation_;
        return;
    }
    // Not simulated yet: hanging at full travel below the centre.
    const Pose p = worldPose(gameObject());
    const glm::vec3 up = p.rotation * glm::vec3(0, 1, 0);
    // The absolute scale keeps the wheel hanging downwards on a mirrored object. A travel of 0.3
    // with a y scale of -2 gives a drop of 0.6.
    pos = p.transformPoint(center) - up * (suspensionDistance * std::fabs(p.scale.y));
    rot = p.rotation * glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0));
}

// Takes the nearest Rigidbody whether or not it is registered, unlike WorldImpl::findBody, which
// passes over those without a record.
Rigidbody* WheelCollider::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Rigidbody* rb = o->getComponent<Rigidbody>()) return rb;
    return nullptr;
}

}  // namespace eng
