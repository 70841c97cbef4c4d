// Contacts of a step: gathered from Bullet's manifolds (and from the swept paths of triggers
// that jumped), compared with the previous step, and delivered to the components as enter and
// exit callbacks once Bullet's step is over.

#include <algorithm>

#include "engine/physics/box_queries.h"
#include "engine/physics/physics_internal.h"
#include "engine/scene/game_object.h"

namespace eng::detail {

namespace {

// A new pair must touch; a known pair stays until its points drift apart.
constexpr float kTouchDistance = 0.001f;
constexpr float kKeepDistance = 0.02f;

glm::vec3 pointVelocity(const btCollisionObject* o, const btVector3& p) {
    const btRigidBody* rb = btRigidBody::upcast(o);
    if (!rb) return glm::vec3(0.0f);
    return toGlm(rb->getVelocityInLocalPoint(p - rb->getCenterOfMassPosition()));
}

PairState& pairFor(std::map<PairKey, PairState>& pairs, Collider* ca, Collider* cb, bool trigger,
                   bool& swapped) {
    const uint64_t ia = ca->physicsId(), ib = cb->physicsId();
    swapped = ib < ia;
    const PairKey key{std::min(ia, ib), std::max(ia, ib)};
    auto [it, fresh] = pairs.try_emplace(key);
    if (fresh) {
        it->second.a = swapped ? cb : ca;
        it->second.b = swapped ? ca : cb;
        it->second.trigger = trigger;
    }
    return it->second;
}

}  // namespace

void WorldImpl::gatherContacts(std::map<PairKey, PairState>& now) {
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        const Proxy* pa = proxyOf(oa);
        const Proxy* pb = proxyOf(ob);
        if (!pa || !pb) continue;
        const bool trigger = pa->trigger || pb->trigger;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* ca = colliderOf(oa, pt.m_index0);
            Collider* cb = colliderOf(ob, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const uint64_t ia = ca->physicsId(), ib = cb->physicsId();
            const PairKey key{std::min(ia, ib), std::max(ia, ib)};
            const float limit = pairs_.count(key) ? kKeepDistance : kTouchDistance;
            if (pt.getDistance() > limit) continue;
            bool swapped = false;
            PairState& st = pairFor(now, ca, cb, trigger, swapped);
            const btVector3 at = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            // Bullet's normal points from b's object toward a's.
            const glm::vec3 normal = toGlm(pt.m_normalWorldOnB);
            st.points.push_back({toGlm(at), swapped ? -normal : normal});
            const glm::vec3 rel = pointVelocity(oa, at) - pointVelocity(ob, at);
            st.relativeVelocity = swapped ? -rel : rel;
        }
    }
}

void WorldImpl::sweepMovedTriggers(std::map<PairKey, PairState>& now) {
    for (auto& cp : colliders_) {
        ColliderRec& c = *cp;
        if (!c.sweepPending) continue;
        c.sweepPending = false;
        if (!c.inWorld || !c.trigger) continue;
        const btCollisionObject* self = c.object.get();
        const BodyRec* selfBody = c.owner;
        const auto other = [&](const btCollisionObject* o) {
            const Proxy* p = proxyOf(o);
            return o != self && p && !p->trigger && !(selfBody && p->body == selfBody);
        };
        std::vector<BoxHit> hits;
        sweepBoxesAll(*world_, c.sweepFrom, c.shape->getHalfExtentsWithMargin(),
                      c.lastWorld.getOrigin() - c.sweepFrom.getOrigin(), other, hits);
        for (const BoxHit& h : hits) {
            if (h.entry < 0.0f) continue;  // touching where it started: the last step saw it
            Collider* touched = colliderOf(h.object, h.child);
            if (!touched || touched == c.comp) continue;
            bool swapped = false;
            PairState& st = pairFor(now, c.comp, touched, true, swapped);
            if (st.points.empty())
                st.points.push_back({toGlm(h.point), swapped ? -toGlm(h.normal) : toGlm(h.normal)});
        }
    }
}

namespace {

// The components that hear about a collider's contacts: those on the collider's object and,
// when it differs, those on the object of its rigid body.
std::vector<Weak<Component>> listeners(Collider& c) {
    std::vector<Weak<Component>> out;
    GameObject& obj = c.gameObject();
    for (const auto& comp : obj.components()) out.emplace_back(comp.get());
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &obj)
        for (const auto& comp : rb->gameObject().components()) out.emplace_back(comp.get());
    return out;
}

bool canHear(Component* c) {
    return c && c->enabled() && !c->gameObject().isDestroying();
}

struct Event {
    const PairState* pair;
    bool enter;
};

void deliver(const PairState& st, bool enter) {
    Collider* a = st.a.get();
    Collider* b = st.b.get();
    if (!a || !b) return;
    if (enter && (a->gameObject().isDestroying() || b->gameObject().isDestroying())) return;
    Weak<GameObject> objA(&a->gameObject()), objB(&b->gameObject());
    const auto toA = listeners(*a);
    const auto toB = listeners(*b);
    if (st.trigger) {
        for (const auto& w : toA)
            if (canHear(w.get()) && objB) {
                if (enter)
                    w->onTriggerEnter(*objB);
                else
                    w->onTriggerExit(*objB);
            }
        for (const auto& w : toB)
            if (canHear(w.get()) && objA) {
                if (enter)
                    w->onTriggerEnter(*objA);
                else
                    w->onTriggerExit(*objA);
            }
        return;
    }
    Collision forA{objB, st.points, st.relativeVelocity};
    Collision forB{objA, st.points, -st.relativeVelocity};
    for (auto& p : forB.contacts) p.normal = -p.normal;
    for (const auto& w : toA)
        if (canHear(w.get())) {
            if (enter)
                w->onCollisionEnter(forA);
            else
                w->onCollisionExit(forA);
        }
    for (const auto& w : toB)
        if (canHear(w.get())) {
            if (enter)
                w->onCollisionEnter(forB);
            else
                w->onCollisionExit(forB);
        }
}

}  // namespace

void WorldImpl::deliverContacts(std::map<PairKey, PairState> now) {
    std::map<PairKey, PairState> previous = std::move(pairs_);
    pairs_ = std::move(now);
    // Work from copies: the callbacks may add or remove colliders and bodies.
    std::vector<std::pair<PairState, bool>> events;
    for (const auto& [key, st] : previous)
        if (!pairs_.count(key) && st.a && st.b) events.emplace_back(st, false);
    for (const auto& [key, st] : pairs_)
        if (!previous.count(key)) events.emplace_back(st, true);
    for (const auto& [st, enter] : events) deliver(st, enter);
}

}  // namespace eng::detail
