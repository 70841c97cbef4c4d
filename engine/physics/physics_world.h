#pragma once
// The physics world: one per process, stepped once per fixed step by the frame driver.
// A step syncs moved objects into the simulation, drives the wheels, runs one Bullet step,
// moves the dynamic objects, and only then hands the contacts of that step to the components
// (collision and trigger enter/exit). Nothing is created or destroyed inside Bullet's step.

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/physics/physics_types.h"

namespace eng {

class FrameDriver;
namespace detail {
class WorldImpl;
}

class PhysicsWorld {
  public:
    static constexpr float kDefaultGravity = -9.81f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& g);

    // One simulation step of `dt` seconds followed by the contact callbacks it produced.
    void step(float dt);
    // Brings new or changed colliders and moved objects into the world now, so that a query
    // sees them before the next step.
    void syncTransforms();
    // Brings only the colliders, bodies and wheels created since the last sync into the world,
    // at their current poses, in time proportional to their number (objects that already
    // existed keep their state of the last step). Placing many new objects one after another,
    // each searching for room among the ones before, stays linear this way.
    void syncAdded();

    // Sweeps a box (half extents, rotation) from `center` along `direction` over `distance`
    // and reports the first solid collider it touches; triggers are ignored. A collider that
    // the box overlaps where it starts counts as hit at distance 0.
    bool boxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                 const glm::vec3& direction, float distance, RaycastHit& hit);
    // First solid collider along a ray; triggers are ignored.
    bool raycast(const glm::vec3& origin, const glm::vec3& direction, float distance,
                 RaycastHit& hit);

    // Counts of what is in the simulation (after the last sync).
    size_t bodyCount() const;
    size_t staticCount() const;
    size_t triggerCount() const;
    long stepCount() const;
    // True only while Bullet itself is stepping (never during a component callback).
    bool isSimulating() const;

    detail::WorldImpl& impl() { return *impl_; }

  private:
    std::unique_ptr<detail::WorldImpl> impl_;
};

// The process-wide world.
PhysicsWorld& physics();
// Drops the world and every body in it and starts a fresh one (tests). Components still
// attached to objects are detached from the old world and stay out of the new one.
void resetPhysics();
// Makes the frame driver step the process-wide world once per fixed step.
void installPhysics(FrameDriver& driver);

}  // namespace eng
