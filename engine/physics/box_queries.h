#pragma once
// Exact ray and swept-box tests against the boxes of the world. Every collider here is a box,
// so the tests are closed-form (slabs for rays, separating axes for moving boxes) and stay
// exact on very large boxes, where Bullet's iterative casts lose their way. Bullet's
// broadphase still picks the candidates. Physics sources only.

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <vector>

namespace eng::detail {

struct BoxHit {
    const btCollisionObject* object = nullptr;
    int child = -1;         // compound child index, -1 for a single box
    float fraction = 1.0f;  // along the ray or the motion; 0 when it starts inside
    float entry = 0.0f;     // raw time of entry (negative when it starts inside)
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};  // from the hit box toward the ray or moving box
};

using ObjectFilter = std::function<bool(const btCollisionObject*)>;

// The first box along the segment from `from` to `to`.
bool rayBoxes(btCollisionWorld& world, const btVector3& from, const btVector3& to,
              const ObjectFilter& accept, BoxHit& hit);
// The first box met by a box (pose `start`, half extents `half`) moving by `motion`.
bool sweepBoxes(btCollisionWorld& world, const btTransform& start, const btVector3& half,
                const btVector3& motion, const ObjectFilter& accept, BoxHit& hit);
// Every box it meets on the way, in no particular order.
void sweepBoxesAll(btCollisionWorld& world, const btTransform& start, const btVector3& half,
                   const btVector3& motion, const ObjectFilter& accept, std::vector<BoxHit>& hits);

}  // namespace eng::detail
