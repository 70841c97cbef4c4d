/*
 * Places an object relative to its parent and derives world values from the parent chain on
 * demand. Setters turn world input into local values, then mark the cached matrix and rotation
 * stale here and below and list the object as changed. Getters rebuild a stale cache, which first
 * refreshes the parents it depends on. The list of changes is shared by all transforms in the
 * process, and each one remembers its own slot there, so list and slots must be updated together.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/euler.h"
#include "engine/scene/game_object.h"

namespace eng {

namespace {

struct ChangedList {
    static constexpr size_t kBound = 1 << 14;
    std::vector<Transform*> items;
    bool overflow = false;
};

// Never destroyed: objects of scenes torn down at exit still take themselves off it.
ChangedList& changedList() {
    static ChangedList* list = new ChangedList;
    return *list;
}

}  // namespace

Transform::~Transform() {
    // The entry is blanked, not erased: erasing would shift later entries and make their stored
    // slots wrong. Blanks still count towards the bound.
    if (changedSlot_ >= 0) changedList().items[size_t(changedSlot_)] = nullptr;
}

void Transform::listChanged() {
    ChangedList& m = changedList();
    if (m.overflow) return;
    if (m.items.size() >= ChangedList::kBound) {
        // Resets every slot to -1 so nobody points into the emptied list. It also clears the
        // overflow flag, so the flag has to be set after it. With 16384 entries listed, the next
        // new one ends up here.
        forgetChanged();
        m.overflow = true;
        return;
    }
    changedSlot_ = static_cast<int>(m.items.size());
    m.items.push_back(this);
}

// Appends to `out` without clearing it. After an overflow it adds nothing and returns false;
// either way listing starts afresh.
bool Transform::takeChanged(std::vector<GameObject*>& out) {
    ChangedList& m = changedList();
    const bool whole = !m.overflow;
    for (Transform* t : m.items)
        if (t) {
            out.push_back(t->owner_);
            t->changedSlot_ = -1;
        }
    m.items.clear();
    m.overflow = false;
    return whole;
}

void Transform::forgetChanged() {
    ChangedList& m = changedList();
    for (Transform* t : m.items)
        if (t) t->changedSlot_ = -1;
    m.items.clear();
    m.overflow = false;
}

bool Transform::mayHaveMoved() const {
    if (changedList().overflow) return true;
    // A change lists only the object it was made on, not its descendants, so the ancestors have to
    // be checked too.
    for (const GameObject* o = owner_; o; o = o->parent())
        if (o->transform().changedSlot_ >= 0) return true;
    return false;
}

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const {
    return eulerFromQuat(localRot_);
}
void Transform::setLocalEulerAngles(const glm::vec3& d) {
    localRot_ = quatFromEuler(d);
    changed();
}

void Transform::markDirty() {
    // Stopping early is sound because everything below is already stale in both values. With only
    // one stale, the walk must go on.
    if (dirty_ && rotationDirty_) return;
    dirty_ = rotationDirty_ = true;
    for (size_t i = 0; i < owner_->childCount(); ++i) owner_->child(i)->transform().markDirty();
}

void Transform::refreshWorld() const {
    const Transform* p = parent();
    world_ = p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
    dirty_ = false;
    // The kept inverse belongs to the previous matrix.
    inverseKept_ = false;
}

void Transform::refreshRotation() const {
    const Transform* p = parent();
    // Normalizing at each level keeps rounding errors from building up down a deep chain.
    worldRot_ = p ? glm::normalize(p->rotation() * localRot_) : localRot_;
    rotationDirty_ = false;
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPos_);
    m *= glm::mat4_cast(localRot_);
    return glm::scale(m, localScale_);
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) refreshWorld();
    return world_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    // Must come before the test below, since refreshing the matrix drops the kept inverse.
    const glm::mat4& world = localToWorldMatrix();
    if (!inverseKept_) {
        worldToLocal_ = glm::inverse(world);
        inverseKept_ = true;
    }
    return worldToLocal_;
}

glm::vec3 Transform::position() const {
    // Without a parent the local position is the world position, so no matrix is built.
    if (!parent()) return localPos_;
    if (dirty_) refreshWorld();
    return glm::vec3(world_[3]);
}

glm::quat Transform::rotation() const {
    if (rotationDirty_) refreshRotation();
    return worldRot_;
}

glm::vec3 Transform::eulerAngles() const {
    return eulerFromQuat(rotation());
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& w) {
    const Transform* p = parent();
    // With an unrotated parent at x = 10 and scale 2, world x = 14 is stored as local x = 2.
    localPos_ = p ? p->inverseTransformPoint(w) : w;
    changed();
}

void Transform::setRotation(const glm::quat& q) {
    const Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRot_ = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
    changed();
}

void Transform::setEulerAngles(const glm::vec3& d) {
    setRotation(quatFromEuler(d));
}

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::transformDirection(const glm::vec3& d) const {
    return rotation() * d;
}

glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::translate(const glm::vec3& delta, Space space) {
    if (space == Space::Self) {
        // The offset is turned but not scaled: its length is in world units, even under a scaled
        // parent.
        setPosition(position() + rotation() * delta);
    } else {
        setPosition(position() + delta);
    }
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat r = quatFromEuler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left.
        localRot_ = glm::normalize(localRot_ * r);
        changed();
    } else {
        setRotation(r * rotation());
    }
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    // A target practically at the object's position gives no direction, so the rotation stays as
    // it was.
    if (glm::length(dir) < 1e-6f) return;
    setRotation(lookRotation(dir, worldUp));
}

}  // namespace eng
