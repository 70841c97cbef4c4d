#include "engine/physics/box_queries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::detail {

namespace {

constexpr float kParallel = 1e-6f;
constexpr float kBoundsSlack = 0.01f;
// Rays shorter than this test the bounds that overlap their box; longer ones walk along.
constexpr float kShortRay = 10.0f;

struct Candidates : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// The filter runs only after the broadphase walk has finished, on the collected pointers. It must
// hold a callable, since calling an empty std::function throws.
std::vector<const btCollisionObject*> candidates(btCollisionWorld& world, btVector3 lo,
                                                 btVector3 hi, const ObjectFilter& accept) {
    Candidates cb;
    world.getBroadphase()->aabbTest(lo, hi, cb);
    std::vector<const btCollisionObject*> out;
    for (const btCollisionObject* o : cb.found)
        if (accept(o)) out.push_back(o);
    return out;
}

// Calls fn(worldTransform, halfExtents, childIndex) for every box of an object.
template <class Fn>
void forEachBox(const btCollisionObject* o, Fn fn) {
    // Shapes other than boxes are skipped silently, and a compound nested in a compound is not
    // descended into. The margin is included because Bullet keeps a box's stored half extents
    // shrunk by it.
    const btCollisionShape* s = o->getCollisionShape();
    if (s->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        fn(o->getWorldTransform(), static_cast<const btBoxShape*>(s)->getHalfExtentsWithMargin(),
           -1);
    } else if (s->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* c = static_cast<const btCompoundShape*>(s);
        for (int i = 0; i < c->getNumChildShapes(); ++i) {
            const btCollisionShape* ch = c->getChildShape(i);
            if (ch->getShapeType() != BOX_SHAPE_PROXYTYPE) continue;
            fn(o->getWorldTransform() * c->getChildTransform(i),
               static_cast<const btBoxShape*>(ch)->getHalfExtentsWithMargin(), i);
        }
    }
}

// Slab test in the box's frame. Starting inside counts as a hit at 0.
bool rayBox(const btVector3& from, const btVector3& dir, const btTransform& t,
            const btVector3& half, float& at, btVector3& normal) {
    const btVector3 o = t.invXform(from);
    const btVector3 d = t.getBasis().transpose() * dir;
    float enter = -std::numeric_limits<float>::max(), exit = std::numeric_limits<float>::max();
    int axis = -1;
    float sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it lies between them for its
        // whole length or misses the box. This also avoids dividing by almost zero.
        if (std::fabs(d[i]) < kParallel) {
            if (std::fabs(o[i]) > half[i]) return false;
            continue;
        }
        // With half extent 1, a start at -3 and a direction of 4, the faces are crossed at t1 =
        // 0.5 and t2 = 1, so the ray enters through the negative face halfway along.
        float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
        float s = -1.0f;  // entering through the negative face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    if (exit < 0.0f || enter > 1.0f) return false;
    at = std::max(0.0f, enter);
    btVector3 n(0, 0, 0);
    if (axis >= 0 && enter >= 0.0f)
        n[axis] = sign;
    else
        n = -dir.normalized();
    normal = t.getBasis() * n;
    return true;
}

// Separating-axis test of box A moving by `motion` against a resting box B. `entry` is the
// time A first touches B (negative when they already overlap).
bool sweepBox(const btTransform& a, const btVector3& ha, const btVector3& motion,
              const btTransform& b, const btVector3& hb, float& entry, btVector3& normal) {
    const btMatrix3x3& ra = a.getBasis();
    const btMatrix3x3& rb = b.getBasis();
    btVector3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = ra.getColumn(i);
    for (int i = 0; i < 3; ++i) axes[n++] = rb.getColumn(i);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Parallel edges give a cross product near zero, which cannot be normalised. Skipping
            // it loses nothing, as the face axes already cover that case.
            const btVector3 c = ra.getColumn(i).cross(rb.getColumn(j));
            if (c.length2() > 1e-8f) axes[n++] = c.normalized();
        }
    const btVector3 between = b.getOrigin() - a.getOrigin();
    float enter = -std::numeric_limits<float>::max(), exit = std::numeric_limits<float>::max();
    btVector3 best(0, 1, 0);
    for (int k = 0; k < n; ++k) {
        const btVector3& l = axes[k];
        // The sum of both boxes' half-lengths projected on l: they overlap along l while their
        // centres are no further apart than r.
        const float r = ha.x() * std::fabs(l.dot(ra.getColumn(0))) +
                        ha.y() * std::fabs(l.dot(ra.getColumn(1))) +
                        ha.z() * std::fabs(l.dot(ra.getColumn(2))) +
                        hb.x() * std::fabs(l.dot(rb.getColumn(0))) +
                        hb.y() * std::fabs(l.dot(rb.getColumn(1))) +
                        hb.z() * std::fabs(l.dot(rb.getColumn(2)));
        const float c = l.dot(between);  // B's centre relative to A's, along l
        const float v = l.dot(motion);   // A's motion along l
        float t0, t1;
        if (std::fabs(v) < kParallel) {
            if (std::fabs(c) > r) return false;
            t0 = -std::numeric_limits<float>::max();
            t1 = std::numeric_limits<float>::max();
        } else {
            // With c = 5, r = 2 and v = 4 the overlap lasts from 0.75 to 1.75. With c = 1 it began
            // at -0.25, the negative entry of boxes that already overlap.
            t0 = (c - r) / v;
            t1 = (c + r) / v;
            if (t0 > t1) std::swap(t0, t1);
        }
        // The last axis to start overlapping decides the moment of touching and the normal. On an
        // exact tie the earlier axis stays, so face axes win over edge pairs.
        if (t0 > enter) {
            enter = t0;
            // Points from B toward A at the moment of touching.
            best = (c - v * t0) > 0.0f ? -l : l;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    if (exit < 0.0f || enter > 1.0f) return false;
    entry = enter;
    normal = best;
    return true;
}

// Where the moving box touches: the middle of its face (or edge, or corner) that meets the
// other box.
btVector3 touchPoint(const btTransform& a, const btVector3& ha, const btVector3& motion, float t,
                     const btVector3& normal) {
    btVector3 p = a.getOrigin() + motion * t;
    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = a.getBasis().getColumn(i);
        const float d = axis.dot(normal);
        // The normal points toward the moving box, so its touching side lies the other way. An
        // axis nearly perpendicular to the normal adds no offset: one remaining axis gives a
        // face's middle, two an edge's, three a corner.
        if (std::fabs(d) > 1e-3f) p -= axis * (ha[i] * (d > 0.0f ? 1.0f : -1.0f));
    }
    return p;
}

void sweepAabb(const btTransform& start, const btVector3& half, const btVector3& motion,
               btVector3& lo, btVector3& hi) {
    // Rows of the absolute rotation give the world-space reach of the turned box: half extents (2,
    // 1, 1) turned 90 degrees about z become (1, 2, 1).
    const btMatrix3x3 abs = start.getBasis().absolute();
    const btVector3 ext(abs[0].dot(half), abs[1].dot(half), abs[2].dot(half));
    const btVector3 a = start.getOrigin(), b = a + motion;
    lo = btVector3(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::min(a.z(), b.z())) - ext;
    hi = btVector3(std::max(a.x(), b.x()), std::max(a.y(), b.y()), std::max(a.z(), b.z())) + ext;
}

// Compares raw entry times, not clamped fractions, so of two swept hits that both start
// overlapping, with entries -0.5 and -0.1, the first wins. Ties keep the hit found earlier.
bool better(const BoxHit& h, const BoxHit& best, bool have) {
    return !have || h.entry < best.entry;
}

// Every box of an accepted object the ray meets, the nearest kept (the first of equals), for
// the objects the broadphase hands over, by the segment's box or by a walk along it.
struct RayHits : btBroadphaseRayCallback {
    btVector3 from, dir;
    const ObjectFilter* accept = nullptr;
    BoxHit* hit = nullptr;
    bool have = false;
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!(*accept)(o)) return true;
        forEachBox(o, [&](const btTransform& t, const btVector3& half, int child) {
            float at;
            btVector3 n;
            if (!rayBox(from, dir, t, half, at, n)) return;
            BoxHit h{o, child, at, at, from + dir * at, n};
            if (better(h, *hit, have)) {
                *hit = h;
                have = true;
            }
        });
        return true;
    }
};

}  // namespace

bool rayBoxes(btCollisionWorld& world, const btVector3& from, const btVector3& to,
              const ObjectFilter& accept, BoxHit& hit) {
    RayHits hits;
    hits.from = from;
    hits.dir = to - from;
    hits.accept = &accept;
    hits.hit = &hit;
    if (hits.dir.length2() < kShortRay * kShortRay) {
        // A short ray (a wheel's): the bounds that overlap the segment's box are few.
        const btVector3 lo(std::min(from.x(), to.x()), std::min(from.y(), to.y()),
                           std::min(from.z(), to.z()));
        const btVector3 hi(std::max(from.x(), to.x()), std::max(from.y(), to.y()),
                           std::max(from.z(), to.z()));
        world.getBroadphase()->aabbTest(lo, hi, hits);
        return hits.have;
    }
    // A long one walks only the bounds it passes through, in the order the box test walks
    // them (a subset of its objects, so equals go to the same one): a long diagonal sight line
    // no longer meets every object inside the box around it. The walk is prepared as Bullet's
    // own ray test prepares it.
    const btVector3 unit = hits.dir.normalized();
    for (int i = 0; i < 3; ++i) {
        hits.m_rayDirectionInverse[i] = unit[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / unit[i];
        hits.m_signs[i] = hits.m_rayDirectionInverse[i] < 0.0f;
    }
    hits.m_lambda_max = unit.dot(hits.dir);
    // Every bound grown a little: a ray that grazes a box's face (a sight line at the height of
    // a flat box's top) still meets its bounds, as the segment's box does.
    const btVector3 grow(kBoundsSlack, kBoundsSlack, kBoundsSlack);
    world.getBroadphase()->rayTest(from, to, hits, -grow, grow);
    return hits.have;
}

// Appends to `hits` without clearing it, one entry per box met, so a compound object may appear
// several times. The moving box keeps its starting rotation throughout.
void sweepBoxesAll(btCollisionWorld& world, const btTransform& start, const btVector3& half,
                   const btVector3& motion, const ObjectFilter& accept, std::vector<BoxHit>& hits) {
    btVector3 lo, hi;
    sweepAabb(start, half, motion, lo, hi);
    for (const btCollisionObject* o : candidates(world, lo, hi, accept)) {
        forEachBox(o, [&](const btTransform& t, const btVector3& hb, int child) {
            float entry;
            btVector3 n;
            if (!sweepBox(start, half, motion, t, hb, entry, n)) return;
            // Clamped so that the touch point of an initial overlap is computed at the starting
            // pose; the raw entry is kept beside it, letting callers recognise that case.
            const float f = std::max(0.0f, entry);
            hits.push_back({o, child, f, entry, touchPoint(start, half, motion, f, n), n});
        });
    }
}

bool sweepBoxes(btCollisionWorld& world, const btTransform& start, const btVector3& half,
                const btVector3& motion, const ObjectFilter& accept, BoxHit& hit) {
    std::vector<BoxHit> all;
    sweepBoxesAll(world, start, half, motion, accept, all);
    bool have = false;
    for (const BoxHit& h : all)
        if (better(h, hit, have)) {
            hit = h;
            have = true;
        }
    return have;
}

}  // namespace eng::detail
