/*
 * Ties a collider's lifetime and edits to its record in the physics world: waking registers it,
 * and destruction removes it if it still holds a record. Setters ignore an unchanged value;
 * otherwise they store the new one and flag the record.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace eng {

Collider::~Collider() {
    if (rec_) physics().impl().removeCollider(this);
}

void Collider::awake() {
    physics().impl().addCollider(this);
}

void Collider::onDestroy() {
    if (rec_) physics().impl().removeCollider(this);
}

void Collider::setIsTrigger(bool t) {
    if (t == trigger_) return;
    trigger_ = t;
    markDirty();
}

void Collider::markDirty() {
    // Before registration there is no record to flag; the setter's value simply stays in its
    // field.
    if (!rec_) return;
    rec_->dirty = true;
    physics().impl().markDirty(rec_);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Rigidbody* rb = o->getComponent<Rigidbody>()) return rb;
    return nullptr;
}

uint64_t Collider::physicsId() const {
    return rec_ ? rec_->id : 0;
}

void BoxCollider::setCenter(const glm::vec3& c) {
    if (c == center_) return;
    center_ = c;
    markDirty();
}

void BoxCollider::setSize(const glm::vec3& s) {
    if (s == size_) return;
    size_ = s;
    markDirty();
}

}  // namespace eng
