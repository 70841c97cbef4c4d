// Ray and box-sweep queries. Triggers never count; the first solid collider does.

#include <algorithm>
#include <cmath>

#include "engine/physics/box_queries.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace eng {

namespace {

using detail::Proxy;
using detail::WorldImpl;

bool solid(const btCollisionObject* o) {
    const Proxy* p = WorldImpl::proxyOf(o);
    return p && !p->trigger;
}

void fill(RaycastHit& hit, const detail::BoxHit& h, float distance) {
    // The child index picks which box of a compound body was hit, so the hit names that collider
    // and not just the body.
    Collider* c = WorldImpl::colliderOf(h.object, h.child);
    hit.collider = c;
    hit.gameObject = c ? &c->gameObject() : nullptr;
    hit.rigidbody = c ? c->attachedRigidbody() : nullptr;
    hit.point = detail::toGlm(h.point);
    hit.normal = detail::toGlm(h.normal);
    hit.distance = distance;
}

}  // namespace

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float distance,
                           RaycastHit& hit) {
    // Cleared before the early returns, so a miss leaves no earlier result in hit.
    hit = RaycastHit{};
    if (distance <= 0.0f || glm::length(direction) <= 0.0f) return false;
    // Rebuilds what is marked dirty, so the ray meets current shapes; with false, the poses of all
    // other objects are not read again.
    impl_->sync(false);
    const glm::vec3 dir = glm::normalize(direction);
    const btVector3 from = detail::toBt(origin), to = detail::toBt(origin + dir * distance);
    detail::BoxHit h;
    if (!detail::rayBoxes(impl_->world(), from, to, solid, h)) return false;
    // The direction was normalised, so the fraction scales straight to world units: distance 10
    // and fraction 0.25 give 2.5.
    fill(hit, h, h.fraction * distance);
    return true;
}

bool PhysicsWorld::boxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                           const glm::quat& rotation, const glm::vec3& direction, float distance,
                           RaycastHit& hit) {
    hit = RaycastHit{};
    // Unlike in raycast, a distance of zero or less is accepted and clamped to no motion, which
    // leaves only the starting place to test.
    if (glm::length(direction) <= 0.0f) return false;
    impl_->sync(false);
    const glm::vec3 dir = glm::normalize(direction);
    // Negative half extents turn positive, and a flat side gets 0.001 so that the box keeps some
    // volume.
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(0.001f));
    // A box that starts inside a collider hits it at distance 0.
    const btTransform from = detail::toBt(center, rotation);
    const btVector3 motion = detail::toBt(dir * std::max(0.0f, distance));
    detail::BoxHit h;
    if (!detail::sweepBoxes(impl_->world(), from, detail::toBt(half), motion, solid, h))
        return false;
    fill(hit, h, h.fraction * std::max(0.0f, distance));
    return true;
}

}  // namespace eng
