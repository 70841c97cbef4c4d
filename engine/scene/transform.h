#pragma once
// Placement of a GameObject: local position, rotation and scale relative to its parent.
// World values are derived from the parent chain and kept until a change above or here makes
// them stale, so reading a deep object's position or rotation again costs nothing.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace eng {

class GameObject;

enum class Space { Self, World };

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPos_; }
    const glm::quat& localRotation() const { return localRot_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p) {
        localPos_ = p;
        changed();
    }
    void setLocalRotation(const glm::quat& q) {
        localRot_ = glm::normalize(q);
        changed();
    }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        changed();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 eulerAngles() const;
    // Product of the scales up the chain (exact only without rotated, non-uniform parents).
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    void setEulerAngles(const glm::vec3& degrees);
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;

    glm::mat4 localMatrix() const;
    const glm::mat4& localToWorldMatrix() const;
    // Kept like the world values until they go stale.
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 transformPoint(const glm::vec3& p) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 transformDirection(const glm::vec3& d) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& d) const;

    void translate(const glm::vec3& delta, Space space = Space::Self);
    void rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Makes the world values of this object and everything below it stale (a new parent).
    void markDirty();

    // Objects moved, switched on or off, or put up for destruction since the last call, for a
    // layer (the physics world) that keeps its own copy of poses and activity and would
    // otherwise have to compare all of them. Each is listed once; the list is bounded: past its
    // bound it is dropped and takeChanged says so by returning false (the caller then looks at
    // everything).
    void noteChanged() {
        if (changedSlot_ < 0) listChanged();
    }
    static bool takeChanged(std::vector<GameObject*>& out);
    static void forgetChanged();
    // Whether this object, or one above it, may have moved since the list was last taken or
    // forgotten: it or one above it is listed, or the list was dropped.
    bool mayHaveMoved() const;

  private:
    void refreshWorld() const;
    void refreshRotation() const;
    void listChanged();
    // A local value changed: stale world values here and below, and listed as changed.
    void changed() {
        markDirty();
        noteChanged();
    }

    GameObject* owner_;
    int changedSlot_ = -1;  // place in the list of changed transforms, -1 when not listed
    glm::vec3 localPos_{0.0f};
    glm::quat localRot_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The derived world values: the matrix and the rotation, each refreshed when asked for, so
    // that reading a rotation does not build matrices. An object with a stale value has only
    // objects with that value stale below it, so marking stops where it meets one with both.
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRot_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::mat4 worldToLocal_{1.0f};  // the inverse of world_, while inverseKept_
    mutable bool dirty_ = true;             // world_
    mutable bool rotationDirty_ = true;     // worldRot_
    mutable bool inverseKept_ = false;
};

}  // namespace eng
