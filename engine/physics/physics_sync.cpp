// Building the Bullet objects of bodies and colliders, keeping them in step with their scene
// objects, and the order of work inside one step.

#include <algorithm>
#include <cmath>

#include "engine/physics/box_queries.h"
#include "engine/physics/physics_internal.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace eng::detail {

namespace {

glm::vec3 absVec(const glm::vec3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Bullet keeps a margin inside each box; thin boxes need a thinner one.
std::unique_ptr<btBoxShape> makeBox(const glm::vec3& half) {
    const glm::vec3 h = glm::max(half, glm::vec3(0.0005f));
    auto box = std::make_unique<btBoxShape>(toBt(h));
    // At most half the thinnest half size: a half size of 0.02 gives a margin of 0.01, and from
    // 0.08 up it is the full 0.04.
    box->setMargin(std::min(0.04f, 0.5f * std::min(h.x, std::min(h.y, h.z))));
    return box;
}

bool objectLive(const GameObject& o) {
    return !o.isDestroying() && o.activeInHierarchy();
}

// Per-second drag as Bullet's damping for a step of dt.
float damping(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // Bullet multiplies velocity by (1 - damping)^dt each step, so this value makes that factor 1
    // - drag * dt. Drag 2 at dt 0.02: keep is 0.96, 0.96^50 is about 0.13, damping is about 0.87,
    // and Bullet's 0.13^0.02 gives 0.96 back. A drag so large that it would reverse the velocity
    // stops it instead.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Sorts records by a number of their own and drops repeats. Never by address: the order in
// which bodies enter Bullet is the order its solver visits them, and addresses differ between
// builds and allocators.
template <class Rec, class Key>
void sortUnique(std::vector<Rec*>& v, Key key) {
    // std::unique drops only neighbours, so the key must differ between any two records; with
    // equal keys a repeat could stand apart and survive.
    std::sort(v.begin(), v.end(), [&](const Rec* x, const Rec* y) { return key(x) < key(y); });
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

// ---- building Bullet objects -----------------------------------------------------------

Pose WorldImpl::colliderPose(const Collider& c, const Pose& objPose) {
    Pose p = objPose;
    p.position = objPose.transformPoint(c.boxCenter());
    return p;
}

void WorldImpl::removeFromWorld(ColliderRec& c) {
    if (!c.inWorld) return;
    // Done while the object still has its broadphase entry: wakeAround reads the bounds from there
    // and does nothing without one. Triggers hold nothing up, so taking one away wakes nobody.
    if (!c.trigger) wakeAround(*c.object);
    world_->removeCollisionObject(c.object.get());
    c.inWorld = false;
}

void WorldImpl::removeFromWorld(BodyRec& b) {
    if (!b.inWorld) return;
    // Before the removal here too, since the bounds go with the broadphase entry.
    wakeAround(*b.body);
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void WorldImpl::resolveOwners() {
    for (auto& c : colliders_) {
        BodyRec* owner = findBody(c->comp->gameObject());
        if (owner == c->owner) continue;
        if (c->owner) c->owner->dirty = true;
        if (owner) owner->dirty = true;
        c->owner = owner;
        c->dirty = true;
    }
    for (auto& b : bodies_) b->wheels.clear();
    for (auto& w : wheels_) {
        w->owner = findBody(w->comp->gameObject());
        if (w->owner) w->owner->wheels.push_back(w.get());
    }
    topologyDirty_ = false;
}

void WorldImpl::rebuildCollider(ColliderRec& c) {
    // Done while c.trigger still describes the old object, since that decides whether its
    // neighbours wake.
    removeFromWorld(c);
    c.dirty = false;
    c.trigger = c.comp->isTrigger();
    c.proxy.body = c.owner;
    c.proxy.trigger = c.trigger;
    // A solid collider under a body gets no Bullet object of its own: rebuildBody makes it a box
    // in the body's compound. A trigger stays separate even under a body, and a solid without a
    // body is static scenery.
    const bool standalone = !c.owner || c.trigger;
    if (!standalone || !c.active) {
        c.object.reset();
        c.shape.reset();
        return;
    }
    const Pose op = worldPose(c.comp->gameObject());
    const Pose cp = colliderPose(*c.comp, op);
    // Scale goes into the size because a Bullet transform carries none; absVec keeps the box of a
    // mirrored object from getting negative sizes.
    c.shape = makeBox(absVec(c.comp->boxHalfExtents() * op.scale));
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserPointer(&c.proxy);
    c.lastWorld = toBt(cp.position, cp.rotation);
    c.object->setWorldTransform(c.lastWorld);
    c.object->setInterpolationWorldTransform(c.lastWorld);
    int flags = c.object->getCollisionFlags();
    if (c.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet skips a pair when both sides are inactive, so a trigger that slept would miss
        // static solids and sleeping bodies. The mask is 15 & ~4 = 11: everything but other
        // triggers.
        c.object->setActivationState(DISABLE_DEACTIVATION);
        world_->addCollisionObject(c.object.get(), kGroupTrigger, kGroupAll & ~kGroupTrigger);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // A solid never moves by itself: asleep, Bullet neither refreshes its bounds every
        // step nor tests it against sleeping bodies. Moves from code update it directly.
        c.object->setActivationState(ISLAND_SLEEPING);
        world_->addCollisionObject(c.object.get(), kGroupStatic, kGroupBody | kGroupTrigger);
    }
    c.object->setCollisionFlags(flags);
    if (!c.trigger) wakeAround(*c.object);  // a solid put down where bodies sleep
    c.lastPose = op;
    c.sweepPending = false;
    c.inWorld = true;
}

void WorldImpl::rebuildBody(BodyRec& b, const std::vector<ColliderRec*>* owned) {
    Rigidbody& rb = *b.comp;
    glm::vec3 v = rb.velocity_, w = rb.angularVelocity_;
    // A running body's current velocity lives in Bullet; one that follows its transform, or has no
    // Bullet body yet, uses what the component holds. Storing it back lets the velocity outlast
    // the rebuild, and also a spell of being inactive, when no Bullet body exists.
    if (b.body && !b.followsTransform) {
        v = toGlm(b.body->getLinearVelocity());
        w = toGlm(b.body->getAngularVelocity());
    }
    rb.velocity_ = v;
    rb.angularVelocity_ = w;
    removeFromWorld(b);
    b.dirty = false;
    // Body before compound before boxes: each one points at the next.
    b.body.reset();
    b.compound.reset();
    b.childShapes.clear();
    b.children.clear();
    b.emptyShape.reset();
    if (!b.active) return;

    const Pose bp = worldPose(rb.gameObject());
    const glm::quat inv = glm::inverse(bp.rotation);
    auto take = [&](ColliderRec* c) {
        if (c->owner == &b && c->active && !c->comp->isTrigger()) b.children.push_back(c);
    };
    if (owned) {
        for (ColliderRec* c : *owned) take(c);
    } else {
        for (auto& c : colliders_) take(c.get());
    }
    // Id order makes the compound the same whichever list the colliders came from, and
    // b.children[i] is the record of compound child i.
    std::sort(b.children.begin(), b.children.end(),
              [](const ColliderRec* x, const ColliderRec* y) { return x->id < y->id; });

    btCollisionShape* shape = nullptr;
    float minHalf = 0.25f;
    if (!b.children.empty()) {
        b.compound = std::make_unique<btCompoundShape>();
        minHalf = 1e9f;
        for (ColliderRec* c : b.children) {
            const Pose op = worldPose(c->comp->gameObject());
            const glm::vec3 half = absVec(c->comp->boxHalfExtents() * op.scale);
            minHalf = std::min(minHalf, std::min(half.x, std::min(half.y, half.z)));
            // Offset of the box centre in the body's unscaled frame, since the scale is already in
            // half. A body at x = 10 with no rotation and a box centred at x = 12 give a local x
            // of 2.
            const glm::vec3 local = inv * (op.transformPoint(c->comp->boxCenter()) - bp.position);
            b.childShapes.push_back(makeBox(half));
            b.compound->addChildShape(toBt(local, inv * op.rotation), b.childShapes.back().get());
        }
        shape = b.compound.get();
    } else {
        // A body without solid colliders still needs a shape to fall and be pushed; the group and
        // mask of 0 set below keep this one from touching anything.
        b.emptyShape = std::make_unique<btSphereShape>(0.01f);
        shape = b.emptyShape.get();
    }

    const int c = rb.constraints_;
    b.followsTransform = rb.kinematic_ || (c & kFreezeAll) == kFreezeAll;
    // Mass 0 means immovable to Bullet, so it is used for bodies driven by their transform, while
    // a dynamic body given a mass of 0 gets 0.0001 instead.
    const float mass = b.followsTransform ? 0.0f : std::max(rb.mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
        if (b.compound) {
            b.compound->calculateLocalInertia(mass, inertia);
        } else {
            // With zero inertia torque would do nothing, so each axis gets the same small value:
            // mass 5 gives 0.5.
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = toBt(bp.position, bp.rotation);
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    info.m_linearDamping = damping(rb.drag_, lastDt_);
    info.m_angularDamping = damping(rb.angularDrag_, lastDt_);
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    body.setUserPointer(&b.proxy);
    // Kinematic bodies stay awake to push what they meet; frozen ones are solids, and Bullet
    // puts them to sleep as it does every static body.
    if (rb.kinematic_)
        body.setActivationState(DISABLE_DEACTIVATION);
    else if (!b.followsTransform)
        body.setSleepingThresholds(kSleepLinear, kSleepAngular);

    int group = kGroupBody, mask = kGroupAll;
    if (b.followsTransform) {
        if (rb.kinematic_) {
            body.setCollisionFlags(body.getCollisionFlags() |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
            group = kGroupKinematic;
            mask = kGroupBody | kGroupTrigger;
        } else {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            group = kGroupStatic;
            mask = kGroupBody | kGroupTrigger;
        }
    } else {
        auto f = [&](int flag) { return (c & flag) ? 0.0f : 1.0f; };
        body.setLinearFactor(
            btVector3(f(kFreezePositionX), f(kFreezePositionY), f(kFreezePositionZ)));
        body.setAngularFactor(
            btVector3(f(kFreezeRotationX), f(kFreezeRotationY), f(kFreezeRotationZ)));
        // The factors act on forces and impulses, not on a velocity set directly, so a
        // carried-over part along a frozen axis is removed here: with Y frozen, (3, -2, 0) becomes
        // (3, 0, 0).
        body.setLinearVelocity(toBt(v) * body.getLinearFactor());
        body.setAngularVelocity(toBt(w) * body.getAngularFactor());
        // Fast small bodies sweep their motion so that they cannot pass thin walls.
        b.ccdThreshold = b.children.empty() ? 0.0f : minHalf;
        // Set before addRigidBody, which otherwise gives the body the world's gravity.
        if (!rb.useGravity_) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }
    if (b.children.empty()) group = mask = 0;
    world_->addRigidBody(&body, group, mask);
    if (!rb.useGravity_) body.setGravity(btVector3(0, 0, 0));
    if (b.followsTransform) wakeAround(body);
    b.lastPose = bp;
    b.inWorld = true;
}

// ---- per-step sync -----------------------------------------------------------------------

void WorldImpl::sync(bool full) {
    if (!anyDirty_ && !topologyDirty_ && !full) return;
    if (topologyDirty_) resolveOwners();
    if (full || anyDirty_) {
        for (auto& b : bodies_) {
            const bool a = objectLive(b->comp->gameObject());
            if (a != b->active) {
                b->active = a;
                b->dirty = true;
            }
        }
        for (auto& c : colliders_) {
            const bool a = c->comp->enabled() && objectLive(c->comp->gameObject());
            if (a != c->active) {
                c->active = a;
                c->dirty = true;
            }
        }
    }
    // Colliders before bodies: a dirty collider marks its owner, whose compound may hold its box,
    // and the loop below then rebuilds that body once, however many of its colliders changed.
    for (auto& c : colliders_) {
        if (!c->dirty) continue;
        if (c->owner) c->owner->dirty = true;
        rebuildCollider(*c);
    }
    for (auto& b : bodies_)
        if (b->dirty) rebuildBody(*b);
    anyDirty_ = false;
    if (full) {
        syncBodiesIn();
        syncCollidersIn();
        // Only a full sync has read every pose, so only then may the list of changed transforms be
        // dropped; after a partial one syncAdded still needs it.
        Transform::forgetChanged();
    }
    addedColliders_.clear();
    addedBodies_.clear();
    addedWheels_.clear();
    changedColliders_.clear();
    changedBodies_.clear();
    onlyAdded_ = true;
}

void WorldImpl::syncAdded() {
    std::vector<GameObject*> moved;
    // The short way needs two things: no removal since the last sync, and a list of changed
    // objects from takeChanged. onlyAdded_ is tested first, so the list is not taken when the full
    // sync is going to read everything anyway.
    if (!onlyAdded_ || !Transform::takeChanged(moved)) {
        sync(true);
        return;
    }
    // Objects changed since the last sync: their bodies and colliders (and those below them)
    // take the new poses and activity, as a whole sync would give them.
    for (GameObject* o : moved) {
        // Moving or switching off a parent reaches everything below it, so the whole subtree is
        // looked at. An object listed along with its parent is visited twice: the second visit
        // finds the pose already taken, and sortUnique drops repeated records.
        std::vector<Rigidbody*> bodies;
        o->getComponentsInChildren(bodies);
        for (Rigidbody* rb : bodies) {
            BodyRec* b = rb->rec_;
            if (!b) continue;
            const bool a = objectLive(rb->gameObject());
            if (a != b->active) {
                b->active = a;
                b->dirty = true;
                changedBodies_.push_back(b);
                anyDirty_ = true;
            } else {
                syncBodyIn(*b);
            }
        }
        std::vector<Collider*> cols;
        o->getComponentsInChildren(cols);
        for (Collider* c : cols) {
            ColliderRec* r = c->rec_;
            if (!r) continue;
            if ((c->enabled() && objectLive(c->gameObject())) != r->active) {
                changedColliders_.push_back(r);  // rebuilt below
                anyDirty_ = true;
            } else {
                syncColliderIn(*r);
            }
        }
    }
    if (!anyDirty_ && !topologyDirty_) return;
    // A new body can take over colliders and wheels below it, old or new.
    std::vector<ColliderRec*> cols = addedColliders_;
    cols.insert(cols.end(), changedColliders_.begin(), changedColliders_.end());
    std::vector<WheelRec*> wheels = addedWheels_;
    for (BodyRec* b : addedBodies_) {
        std::vector<Collider*> below;
        b->comp->gameObject().getComponentsInChildren(below);
        for (Collider* c : below)
            if (c->rec_) cols.push_back(c->rec_);
        std::vector<WheelCollider*> belowWheels;
        b->comp->gameObject().getComponentsInChildren(belowWheels);
        for (WheelCollider* w : belowWheels)
            if (w->rec_) wheels.push_back(w->rec_);
        b->active = objectLive(b->comp->gameObject());
        b->dirty = true;
    }
    sortUnique(cols, [](const ColliderRec* r) { return r->id; });
    sortUnique(wheels, [](const WheelRec* r) { return r->index; });

    std::vector<BodyRec*> touched = addedBodies_;
    for (BodyRec* b : changedBodies_)
        if (b->dirty) touched.push_back(b);
    for (ColliderRec* c : cols) {
        BodyRec* owner = findBody(c->comp->gameObject());
        if (owner != c->owner) {
            if (c->owner) touched.push_back(c->owner);
            c->owner = owner;
            c->dirty = true;
        }
        const bool a = c->comp->enabled() && objectLive(c->comp->gameObject());
        if (a != c->active) {
            c->active = a;
            c->dirty = true;
        }
        if (!c->dirty) continue;
        if (c->owner) touched.push_back(c->owner);
        rebuildCollider(*c);
    }
    for (WheelRec* w : wheels) {
        BodyRec* owner = findBody(w->comp->gameObject());
        if (owner == w->owner) continue;
        if (w->owner) {
            auto& list = w->owner->wheels;
            list.erase(std::remove(list.begin(), list.end(), w), list.end());
        }
        w->owner = owner;
        if (owner) {
            owner->wheels.push_back(w);
            std::sort(owner->wheels.begin(), owner->wheels.end(),
                      [](const WheelRec* x, const WheelRec* y) { return x->index < y->index; });
        }
    }
    sortUnique(touched, [](const BodyRec* r) { return r->id; });
    for (BodyRec* b : touched) {
        // Every collider a body owns lies below it.
        std::vector<Collider*> below;
        b->comp->gameObject().getComponentsInChildren(below);
        std::vector<ColliderRec*> owned;
        for (Collider* c : below)
            if (c->rec_ && c->rec_->owner == b) owned.push_back(c->rec_);
        rebuildBody(*b, &owned);
    }
    // Everything that was added or marked is built: the next query need not look again.
    addedColliders_.clear();
    addedBodies_.clear();
    addedWheels_.clear();
    changedColliders_.clear();
    changedBodies_.clear();
    anyDirty_ = topologyDirty_ = false;
}

void WorldImpl::syncBodiesIn() {
    // Everything moved since the last sync is listed: a body that is not, with nothing listed
    // above it, is where it was (a district's resting and frozen bodies, every step).
    for (auto& bp : bodies_)
        if (bp->comp->gameObject().transform().mayHaveMoved()) syncBodyIn(*bp);
}

void WorldImpl::syncBodyIn(BodyRec& b) {
    if (!b.inWorld) return;
    const Pose p = worldPose(b.comp->gameObject());
    // syncBodiesOut stores the pose it left on the object, so a difference here means that the
    // object was moved from outside the simulation.
    if (p == b.lastPose) return;
    if (p.scale != b.lastPose.scale) {
        rebuildBody(b);
        return;
    }
    const btTransform t = toBt(p.position, p.rotation);
    // What rests on a moved solid wakes where it was and where it is; a teleported body wakes.
    if (b.followsTransform) wakeAround(*b.body);
    b.body->setWorldTransform(t);
    // Kinematic bodies get their velocity from the move; everything else jumps.
    if (!b.comp->kinematic_) b.body->setInterpolationWorldTransform(t);
    world_->updateSingleAabb(b.body.get());
    if (b.followsTransform)
        wakeAround(*b.body);
    else
        wakeBody(b.body.get());
    b.lastPose = p;
}

void WorldImpl::syncCollidersIn() {
    // The same holds for standalone colliders (walls, trees, triggers): one not listed, with
    // nothing listed above it, is where it was.
    for (auto& cp : colliders_)
        if (cp->comp->gameObject().transform().mayHaveMoved()) syncColliderIn(*cp);
}

void WorldImpl::syncColliderIn(ColliderRec& c) {
    // A solid owned by a body has no object here and moves with its compound, so only static
    // solids and triggers go on.
    if (!c.inWorld) return;
    const Pose op = worldPose(c.comp->gameObject());
    if (op == c.lastPose) return;
    if (op.scale != c.lastPose.scale) {
        rebuildCollider(c);
        return;
    }
    const Pose p = colliderPose(*c.comp, op);
    const btTransform t = toBt(p.position, p.rotation);
    if (c.trigger) {
        const glm::vec3 half = toGlm(c.shape->getHalfExtentsWithMargin());
        // Compared with the thinnest half size: for halves of 0.5, 1 and 2, a move of 0.6 is swept
        // and one of 0.4 is not.
        const float step = glm::length(p.position - toGlm(c.lastWorld.getOrigin()));
        // Several syncs before one step keep the path from the first.
        if (!c.sweepPending && step > std::min(half.x, std::min(half.y, half.z))) {
            c.sweepFrom = c.lastWorld;
            c.sweepPending = true;
        }
    }
    // Once at the old place and again after the bounds move: for bodies that lost their support,
    // and for bodies that the solid now meets.
    if (!c.trigger) wakeAround(*c.object);
    c.object->setWorldTransform(t);
    world_->updateSingleAabb(c.object.get());
    if (!c.trigger) wakeAround(*c.object);
    c.lastWorld = t;
    c.lastPose = op;
}

void WorldImpl::applyGatheredForces() {
    for (auto& b : bodies_) {
        Rigidbody& rb = *b->comp;
        if (b->inWorld && !b->followsTransform &&
            (rb.force_ != glm::vec3(0.0f) || rb.torque_ != glm::vec3(0.0f))) {
            // Bullet does not integrate forces on a sleeping body, so without this they would be
            // lost.
            wakeBody(b->body.get());
            b->body->applyCentralForce(toBt(rb.force_));
            b->body->applyTorque(toBt(rb.torque_));
        }
        // Cleared for every body, also one that cannot take them, so that forces do not pile up on
        // a kinematic or inactive body and burst out later.
        rb.force_ = rb.torque_ = glm::vec3(0.0f);
    }
}

void WorldImpl::syncBodiesOut() {
    for (auto& b : bodies_) {
        // A sleeping body has not moved.
        if (!b->inWorld || b->followsTransform || !b->body->isActive()) continue;
        const btTransform& t = b->body->getWorldTransform();
        GameObject& obj = b->comp->gameObject();
        const glm::vec3 p = toGlm(t.getOrigin());
        const glm::quat q = glm::normalize(toGlm(t.getRotation()));
        if (p != b->lastPose.position) obj.transform().setPosition(p);
        if (q != b->lastPose.rotation) obj.transform().setRotation(q);
        // Read back instead of storing p and q: passing through parent transforms can round them,
        // and any difference would look like a teleport to syncBodyIn and wake the body next step.
        b->lastPose = worldPose(obj);
    }
}

// Bullet sweeps only convex bodies; ours are compounds, so the path of every body that moved
// further than its own smallest half size this step is swept here (as a cube a little smaller
// than that), and the body is put back where it first touches. The next step's contact then
// stops it.
void WorldImpl::sweepFastBodies() {
    for (auto& bp : bodies_) {
        BodyRec& b = *bp;
        if (!b.inWorld || b.followsTransform || b.ccdThreshold <= 0.0f || !b.body->isActive())
            continue;
        btRigidBody& body = *b.body;
        const btVector3 end = body.getCenterOfMassPosition();
        const btVector3 motion = end - b.stepStart;
        if (motion.length2() <= b.ccdThreshold * b.ccdThreshold) continue;
        const BodyRec* self = &b;
        const auto blocker = [self](const btCollisionObject* o) {
            const Proxy* p = proxyOf(o);
            return p && !p->trigger && p->body != self;
        };
        btTransform from = body.getWorldTransform();
        from.setOrigin(b.stepStart);
        // For a threshold of 0.25 the cube's half size is 0.225; being smaller, it does not catch
        // on the floor that the body rests on.
        const float r = 0.9f * b.ccdThreshold;
        BoxHit hit;
        if (!sweepBoxes(*world_, from, btVector3(r, r, r), motion, blocker, hit)) continue;
        // Already touching at the start: the contact solver deals with it.
        if (hit.entry <= 0.0f || hit.fraction >= 1.0f) continue;
        btTransform t = body.getWorldTransform();
        // From x = 0 with a motion of 4, a fraction of 0.25 puts the body at x = 1. The turn made
        // during the step is kept, and so is the velocity.
        t.setOrigin(b.stepStart + motion * hit.fraction);
        body.setWorldTransform(t);
        body.setInterpolationWorldTransform(t);
        world_->updateSingleAabb(&body);
    }
}

void WorldImpl::setGravity(const glm::vec3& g) {
    world_->setGravity(toBt(g));
    // Bullet passes new gravity only to bodies that are awake, so each dynamic body that uses
    // gravity is told here and woken: one at rest may now fall another way.
    for (auto& b : bodies_)
        if (b->inWorld && !b->followsTransform && b->comp->useGravity_) {
            b->body->setGravity(toBt(g));
            wakeBody(b->body.get());
        }
}

void WorldImpl::step(float dt) {
    // Forces gathered so far stay for the next step that has a length.
    if (dt <= 0.0f) return;
    // Set before sync, since rebuildBody derives damping from lastDt_.
    lastDt_ = dt;
    sync(true);
    applyGatheredForces();
    for (auto& b : bodies_) {
        if (!b->inWorld || b->followsTransform || b->wheels.empty()) continue;
        // keepSleeping wakes the body and returns false when a wheel input changed, so the wheels
        // are then solved in this same step.
        if (!b->body->isActive() && keepSleeping(*b)) continue;
        WheelSolver::solve(*world_, *b, dt);
        noteWheelInputs(*b);
    }
    // Taken last before the step: sweepFastBodies measures the step's motion from here, and a
    // teleport taken in by sync must not count as motion.
    for (auto& b : bodies_)
        if (b->inWorld) b->stepStart = b->body->getCenterOfMassPosition();
    simulating_ = true;
    // With 0 substeps Bullet advances once by exactly dt, so stepStart and the pose afterwards
    // enclose a single move.
    world_->stepSimulation(dt, 0);
    simulating_ = false;
    ++steps_;
    // Before syncBodiesOut, so that scene objects receive the corrected pose and not the one
    // behind the wall.
    sweepFastBodies();
    syncBodiesOut();
    for (auto& b : bodies_)
        if (b->inWorld && !b->wheels.empty()) WheelSolver::updatePoses(*b, dt);
    // Contacts are gathered first, then the hits of swept triggers; delivery comes last, when the
    // scene already shows this step's poses.
    gatherContacts();
    sweepMovedTriggers();
    deliverContacts();
}

}  // namespace eng::detail
