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

// A sleeping body's velocities are zero after every step (Bullet clears them as it keeps the
// body asleep), so its points move at exactly the zero a static collider's do: the body's
// velocities need not be read.
glm::vec3 pointVelocity(const btRigidBody* rb, const btVector3& p) {
    if (!rb || rb->getActivationState() == ISLAND_SLEEPING) return glm::vec3(0.0f);
    return toGlm(rb->getVelocityInLocalPoint(p - rb->getCenterOfMassPosition()));
}

// Appends the record of a point between two colliders, its pair's key and order (smaller id
// first) set, the normal and relative velocity turned to go with that order. Written in place:
// a record built aside and copied in costs the copy's stalled loads, once per point of every
// step.
ContactRecord& addRecord(std::vector<ContactRecord>& out, uint64_t ia, Collider* ca, uint64_t ib,
                         Collider* cb, bool trigger, const glm::vec3& at, const glm::vec3& normal,
                         const glm::vec3& rel) {
    const bool swapped = ib < ia;
    ContactRecord& r = out.emplace_back();
    r.key = {std::min(ia, ib), std::max(ia, ib)};
    r.a = swapped ? cb : ca;
    r.b = swapped ? ca : cb;
    r.trigger = trigger;
    r.point.point = at;
    r.point.normal = swapped ? -normal : normal;
    r.relativeVelocity = swapped ? -rel : rel;
    return r;
}

// One side of a manifold: its rigid body, and its collider when that does not depend on the
// point (a standalone object, or a body of one collider).
struct Side {
    const btRigidBody* body = nullptr;
    const Proxy* proxy = nullptr;
    ColliderRec* only = nullptr;
    bool perPoint = false;

    Side(const btCollisionObject* o, const Proxy* p)
        : body(btRigidBody::upcast(o)),
          proxy(p),
          perPoint(!p->collider && p->body && p->body->children.size() > 1) {
        if (!perPoint) only = WorldImpl::colliderRecOf(p, 0);
    }
    // The collider of a point of this side.
    ColliderRec* at(int childIndex) const {
        return perPoint ? WorldImpl::colliderRecOf(proxy, childIndex) : only;
    }
};

}  // namespace

bool ContactSet::contains(const PairKey& key) const {
    const auto it =
        std::lower_bound(pairs.begin(), pairs.end(), key,
                         [](const PairState& p, const PairKey& k) { return p.key < k; });
    return it != pairs.end() && it->key == key;
}

void WorldImpl::gatherContacts() {
    records_.clear();
    // Points of one manifold mostly belong to one pair: its last lookup is kept.
    PairKey lastKey;
    bool lastKnown = false;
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
        const Side sa(oa, pa), sb(ob, pb);
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            const ColliderRec* ca = sa.at(pt.m_index0);
            const ColliderRec* cb = sb.at(pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const PairKey key{std::min(ca->id, cb->id), std::max(ca->id, cb->id)};
            if (!(key == lastKey)) {
                lastKey = key;
                lastKnown = pairs_.contains(key);
            }
            if (pt.getDistance() > (lastKnown ? kKeepDistance : kTouchDistance)) continue;
            const btVector3 at = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            // Bullet's normal points from b's object toward a's.
            const glm::vec3 rel = pointVelocity(sa.body, at) - pointVelocity(sb.body, at);
            addRecord(records_, ca->id, ca->comp, cb->id, cb->comp, trigger, toGlm(at),
                      toGlm(pt.m_normalWorldOnB), rel);
        }
    }
}

void WorldImpl::sweepMovedTriggers() {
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
            addRecord(records_, c.id, c.comp, touched->physicsId(), touched, true, toGlm(h.point),
                      toGlm(h.normal), glm::vec3(0.0f))
                .swept = true;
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

// A pair that began or ended, copied out of the step's sets: the callbacks may add or remove
// colliders and bodies.
struct Event {
    Weak<Collider> a, b;
    bool trigger = false;
    std::vector<ContactPoint> points;
    glm::vec3 relativeVelocity{0.0f};
    bool enter = false;
};

Event eventOf(const ContactSet& set, const PairState& st, bool enter) {
    Event e;
    e.a = st.a;
    e.b = st.b;
    e.trigger = st.trigger;
    e.points.assign(set.points.begin() + st.first, set.points.begin() + st.first + st.count);
    e.relativeVelocity = st.relativeVelocity;
    e.enter = enter;
    return e;
}

void deliver(const Event& st) {
    const bool enter = st.enter;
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

void WorldImpl::takeRecord(const ContactRecord& r) {
    if (next_.pairs.empty() || !(next_.pairs.back().key == r.key)) {
        PairState st;
        st.key = r.key;
        st.rawA = r.a;
        st.rawB = r.b;
        st.trigger = r.trigger;
        st.first = static_cast<uint32_t>(next_.points.size());
        next_.pairs.push_back(std::move(st));
    }
    PairState& st = next_.pairs.back();
    if (r.swept) {
        if (st.count > 0) return;
    } else {
        st.relativeVelocity = r.relativeVelocity;
    }
    next_.points.push_back(r.point);
    ++st.count;
}

void WorldImpl::deliverContacts() {
    // Records of one pair are grouped in the order they were gathered: Bullet's points first,
    // then a swept trigger's, which count only for a pair with no other point. A manifold's
    // points mostly share a pair, so the runs of equal keys are sorted, not every record.
    runs_.clear();
    for (uint32_t i = 0; i < records_.size(); ++i) {
        if (!runs_.empty() && runs_.back().key == records_[i].key)
            ++runs_.back().count;
        else
            runs_.push_back({records_[i].key, i, 1});
    }
    std::sort(runs_.begin(), runs_.end(), [](const RecordRun& x, const RecordRun& y) {
        return x.key < y.key || (x.key == y.key && x.first < y.first);
    });
    next_.clear();
    for (const RecordRun& run : runs_)
        for (uint32_t i = run.first; i < run.first + run.count; ++i) takeRecord(records_[i]);

    // What ended (in key order), then what began.
    std::vector<Event> events;
    const auto& was = pairs_.pairs;
    const auto& now = next_.pairs;
    for (size_t i = 0, j = 0; i < was.size(); ++i) {
        while (j < now.size() && now[j].key < was[i].key) ++j;
        if ((j == now.size() || !(now[j].key == was[i].key)) && was[i].a && was[i].b)
            events.push_back(eventOf(pairs_, was[i], false));
    }
    // A pair that goes on keeps its handles (one key is one pair of colliders); a new one
    // takes handles to its colliders.
    auto& next = next_.pairs;
    for (size_t j = 0, i = 0; j < next.size(); ++j) {
        while (i < was.size() && was[i].key < next[j].key) ++i;
        if (i < was.size() && was[i].key == next[j].key) {
            next[j].a = std::move(pairs_.pairs[i].a);
            next[j].b = std::move(pairs_.pairs[i].b);
            continue;
        }
        next[j].a = next[j].rawA;
        next[j].b = next[j].rawB;
        events.push_back(eventOf(next_, next[j], true));
    }
    std::swap(pairs_, next_);
    for (const Event& e : events) deliver(e);
}

}  // namespace eng::detail
