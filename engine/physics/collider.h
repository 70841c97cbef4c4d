#pragma once
// Colliders: solid or trigger volumes attached to scene objects. A collider belongs to the
// nearest Rigidbody on its object or above it; without one it is static. Several colliders may
// sit on one object. Changes take effect at the next physics step or query.

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace eng {

class Rigidbody;
namespace detail {
struct ColliderRec;
class WorldImpl;
}  // namespace detail

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setIsTrigger(bool t);
    // The body this collider moves with, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;
    // Stable identity while registered with the physics world (0 when not).
    uint64_t physicsId() const;

    void awake() override;
    void onDestroy() override;

    // The box this collider stands for, in its object's local space (before scale).
    virtual glm::vec3 boxCenter() const = 0;
    virtual glm::vec3 boxHalfExtents() const = 0;

  protected:
    void markDirty();

  private:
    friend class detail::WorldImpl;
    detail::ColliderRec* rec_ = nullptr;
    bool trigger_ = false;
};

class BoxCollider : public Collider {
  public:
    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    void setCenter(const glm::vec3& c);
    void setSize(const glm::vec3& s);

    glm::vec3 boxCenter() const override { return center_; }
    glm::vec3 boxHalfExtents() const override { return size_ * 0.5f; }

  private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

// The flat 1 x 1 square of the built-in quad: in the local x-y plane, facing -z, given a
// small thickness so that it can be stood on.
class QuadCollider : public Collider {
  public:
    static constexpr float kThickness = 0.01f;
    glm::vec3 boxCenter() const override { return glm::vec3(0.0f); }
    glm::vec3 boxHalfExtents() const override { return {0.5f, 0.5f, kThickness * 0.5f}; }
};

}  // namespace eng
