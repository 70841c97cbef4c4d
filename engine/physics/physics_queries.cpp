// Ray and box-sweep queries. Triggers never count; the first solid collider does.

#include <cmath>

#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace eng {

namespace {

using detail::Proxy;
using detail::WorldImpl;

bool solid(btBroadphaseProxy* proxy) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const Proxy* p = WorldImpl::proxyOf(o);
    return p && !p->trigger;
}

struct ClosestSolidRay : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    int child = -1;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return solid(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

struct ClosestSolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    int child = -1;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return solid(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};

// The deepest solid overlap of a box placed at the start of a sweep.
struct DeepestOverlap : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    const btCollisionObject* best = nullptr;
    int child = -1;
    float depth = 0.0f;
    btVector3 point{0, 0, 0}, normal{0, 1, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != self && solid(proxy);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        const bool selfIsA = w0->getCollisionObject() == self;
        const float d = cp.getDistance();
        if (d < 0.0f && (!best || d < depth)) {
            best = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
            child = selfIsA ? i1 : i0;
            depth = d;
            point = selfIsA ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
            normal = selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        return 0;
    }
};

void fill(RaycastHit& hit, const btCollisionObject* o, int child, const btVector3& point,
          const btVector3& normal, float distance) {
    Collider* c = WorldImpl::colliderOf(o, child);
    hit.collider = c;
    hit.gameObject = c ? &c->gameObject() : nullptr;
    hit.rigidbody = c ? c->attachedRigidbody() : nullptr;
    hit.point = detail::toGlm(point);
    hit.normal = detail::toGlm(normal);
    hit.distance = distance;
}

}  // namespace

bool PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float distance,
                           RaycastHit& hit) {
    hit = RaycastHit{};
    if (distance <= 0.0f || glm::length(direction) <= 0.0f) return false;
    impl_->sync(false);
    const glm::vec3 dir = glm::normalize(direction);
    const btVector3 from = detail::toBt(origin), to = detail::toBt(origin + dir * distance);
    ClosestSolidRay cb(from, to);
    impl_->world().rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    fill(hit, cb.m_collisionObject, cb.child, cb.m_hitPointWorld, cb.m_hitNormalWorld,
         cb.m_closestHitFraction * distance);
    return true;
}

bool PhysicsWorld::boxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                           const glm::quat& rotation, const glm::vec3& direction, float distance,
                           RaycastHit& hit) {
    hit = RaycastHit{};
    if (glm::length(direction) <= 0.0f) return false;
    impl_->sync(false);
    const glm::vec3 dir = glm::normalize(direction);
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(0.001f));
    btBoxShape box(detail::toBt(half));
    box.setMargin(std::min(0.04f, 0.5f * std::min(half.x, std::min(half.y, half.z))));
    const btTransform from = detail::toBt(center, rotation);

    // Bullet's sweep misses what the box already overlaps; that counts as a hit at 0.
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(from);
    DeepestOverlap overlap;
    overlap.self = &probe;
    impl_->world().contactTest(&probe, overlap);
    if (overlap.best) {
        fill(hit, overlap.best, overlap.child, overlap.point, overlap.normal, 0.0f);
        return true;
    }
    if (distance <= 0.0f) return false;
    const btTransform to = detail::toBt(center + dir * distance, rotation);
    ClosestSolidSweep cb(from.getOrigin(), to.getOrigin());
    impl_->world().convexSweepTest(&box, from, to, cb);
    if (!cb.hasHit()) return false;
    fill(hit, cb.m_hitCollisionObject, cb.child, cb.m_hitPointWorld, cb.m_hitNormalWorld,
         cb.m_closestHitFraction * distance);
    return true;
}

}  // namespace eng
