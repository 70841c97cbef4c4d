/*
 * Keeps the registry behind the process-wide physics world. Components register themselves as
 * body, collider or wheel records, each component and its record pointing at the other. Adding
 * touches only these lists and sets dirty flags, and a later sync brings the new records into
 * Bullet, whereas removal takes an object out of Bullet at once. PhysicsWorld is a thin shell that
 * forwards to WorldImpl, and the free functions at the end own the single instance and hook its
 * step into the frame driver.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/physics_internal.h"
#include "engine/scene/game_object.h"
#include "engine/time/frame_driver.h"

namespace eng {
namespace detail {

namespace {

constexpr int kSolverIterations = 6;

// Pairs of objects that belong to one body never meet (a body's trigger and its solids).
struct SameBodyFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides must agree: each object's group has to be in the other's mask, so one refusal
        // is enough to drop the pair.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        const Proxy* a = WorldImpl::proxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const Proxy* b = WorldImpl::proxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        // The test of a->body matters for colliders without a body: two of them both hold null
        // there, and comparing alone would take them for parts of one body.
        return !(a && b && a->body && a->body == b->body);
    }
};

// Removes a record in constant time by moving the last one into its slot, so list order is not
// kept. With five records, erasing index 1 puts record 4 in slot 1, sets its index to 1 and leaves
// four. The record is freed here, so callers clear each pointer they still need to reach through
// it first.
template <class T>
void eraseRec(std::vector<std::unique_ptr<T>>& v, T* rec) {
    const size_t i = rec->index;
    // Skipped for the last record, which would otherwise be moved onto itself.
    if (i + 1 != v.size()) {
        v[i] = std::move(v.back());
        v[i]->index = i;
    }
    v.pop_back();
}

}  // namespace

namespace {

// Bullet's default pools hold 4096 contact manifolds and collision algorithms, about 4 MB
// written through when the world is made; a district keeps far fewer, and any beyond the pool
// come from the heap just the same.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

}  // namespace

WorldImpl::WorldImpl()
    : config_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      filter_(std::make_unique<SameBodyFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
    world_->setGravity(btVector3(0, PhysicsWorld::kDefaultGravity, 0));
    // The pair cache keeps a plain pointer, so filter_ has to stay alive as long as the world uses
    // it.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Bullet then refreshes the bounds of active objects only; a static object that is moved needs
    // its bounds updated explicitly.
    world_->setForceUpdateAllAabbs(false);
    // Same inputs, same results: no randomised solver order.
    world_->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    // Six solver iterations per step rather than Bullet's ten: resting and driving contacts
    // settle in fewer, and the solve is the largest part of a busy district's step.
    world_->getSolverInfo().m_numIterations = kSolverIterations;
}

// Components can outlive the world, so their rec_ is cleared; a later remove call then finds null
// and returns. Objects leave Bullet before their records are freed, and the world goes before the
// solver, broadphase and dispatcher it points to.
WorldImpl::~WorldImpl() {
    for (auto& b : bodies_) {
        removeFromWorld(*b);
        b->comp->rec_ = nullptr;
    }
    for (auto& c : colliders_) {
        removeFromWorld(*c);
        c->comp->rec_ = nullptr;
    }
    for (auto& w : wheels_) w->comp->rec_ = nullptr;
    pairs_.clear();
    bodies_.clear();
    colliders_.clear();
    wheels_.clear();
    world_.reset();
}

// ---- registration ------------------------------------------------------------------------

void WorldImpl::addBody(Rigidbody* rb) {
    if (rb->rec_) return;
    auto rec = std::make_unique<BodyRec>();
    rec->comp = rb;
    // Bodies and colliders draw from one counter, so an id is unique across both and stays fixed,
    // while index changes when eraseRec moves a record.
    rec->id = nextId_++;
    rec->index = bodies_.size();
    rec->proxy.body = rec.get();
    rb->rec_ = rec.get();
    addedBodies_.push_back(rec.get());
    bodies_.push_back(std::move(rec));
    topologyDirty_ = anyDirty_ = true;
}

void WorldImpl::removeBody(Rigidbody* rb) {
    BodyRec* b = rb->rec_;
    if (!b) return;
    onlyAdded_ = false;
    // Hands the simulated velocity back to the component, which holds it while there is no body.
    // Before the first sync b->body is null and the component's own values are still the current
    // ones.
    if (b->body && !b->followsTransform) {
        rb->velocity_ = toGlm(b->body->getLinearVelocity());
        rb->angularVelocity_ = toGlm(b->body->getAngularVelocity());
    }
    removeFromWorld(*b);
    for (auto& c : colliders_)
        if (c->owner == b) {
            // The record is about to be freed, so nothing may keep pointing at it. The collider
            // itself stays registered and is marked dirty because its owner has changed.
            c->owner = nullptr;
            c->dirty = true;
        }
    for (auto& w : wheels_)
        if (w->owner == b) w->owner = nullptr;
    rb->rec_ = nullptr;
    eraseRec(bodies_, b);
    topologyDirty_ = anyDirty_ = true;
}

void WorldImpl::addCollider(Collider* c) {
    if (c->rec_) return;
    auto rec = std::make_unique<ColliderRec>();
    rec->comp = c;
    rec->id = nextId_++;
    rec->index = colliders_.size();
    rec->proxy.collider = rec.get();
    c->rec_ = rec.get();
    addedColliders_.push_back(rec.get());
    colliders_.push_back(std::move(rec));
    topologyDirty_ = anyDirty_ = true;
}

void WorldImpl::removeCollider(Collider* c) {
    ColliderRec* r = c->rec_;
    if (!r) return;
    onlyAdded_ = false;
    removeFromWorld(*r);
    if (BodyRec* b = r->owner) {
        // The slot is nulled rather than erased, so the later children keep their positions and
        // child indices from Bullet still find the right collider.
        std::replace(b->children.begin(), b->children.end(), r, static_cast<ColliderRec*>(nullptr));
        b->dirty = true;
    }
    c->rec_ = nullptr;
    eraseRec(colliders_, r);
    anyDirty_ = true;
}

void WorldImpl::addWheel(WheelCollider* w) {
    if (w->rec_) return;
    auto rec = std::make_unique<WheelRec>();
    rec->comp = w;
    rec->index = wheels_.size();
    w->rec_ = rec.get();
    addedWheels_.push_back(rec.get());
    wheels_.push_back(std::move(rec));
    topologyDirty_ = anyDirty_ = true;
}

void WorldImpl::removeWheel(WheelCollider* w) {
    WheelRec* r = w->rec_;
    if (!r) return;
    onlyAdded_ = false;
    if (BodyRec* b = r->owner)
        b->wheels.erase(std::remove(b->wheels.begin(), b->wheels.end(), r), b->wheels.end());
    w->rec_ = nullptr;
    eraseRec(wheels_, r);
}

// Finds the nearest registered body, starting at the object itself and going up through its
// parents. A Rigidbody without a record is passed over and the walk continues.
BodyRec* WorldImpl::findBody(const GameObject& obj) {
    for (const GameObject* o = &obj; o; o = o->parent())
        if (Rigidbody* rb = o->getComponent<Rigidbody>(); rb && rb->rec_) return rb->rec_;
    return nullptr;
}

Collider* WorldImpl::colliderOf(const btCollisionObject* o, int childIndex) {
    const ColliderRec* r = colliderRecOf(proxyOf(o), childIndex);
    return r ? r->comp : nullptr;
}

// Maps a Bullet object and child index to a collider record. With three children, index 1 gives
// the second, while -1 or 3 falls back to the first. The result may be null, also when the slot
// was cleared by removeCollider.
ColliderRec* WorldImpl::colliderRecOf(const Proxy* p, int childIndex) {
    if (!p) return nullptr;
    if (p->collider) return p->collider;
    if (!p->body || p->body->children.empty()) return nullptr;
    const auto& ch = p->body->children;
    return childIndex >= 0 && static_cast<size_t>(childIndex) < ch.size()
               ? ch[static_cast<size_t>(childIndex)]
               : ch.front();
}

// Counts records that are in Bullet, so a body added since the last sync is not included yet.
size_t WorldImpl::bodyCount() const {
    return static_cast<size_t>(
        std::count_if(bodies_.begin(), bodies_.end(), [](auto& b) { return b->inWorld; }));
}

size_t WorldImpl::staticCount() const {
    return static_cast<size_t>(std::count_if(colliders_.begin(), colliders_.end(),
                                             [](auto& c) { return c->inWorld && !c->trigger; }));
}

size_t WorldImpl::triggerCount() const {
    return static_cast<size_t>(std::count_if(colliders_.begin(), colliders_.end(),
                                             [](auto& c) { return c->inWorld && c->trigger; }));
}

}  // namespace detail

// ---- public face ---------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::WorldImpl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
    return detail::toGlm(impl_->world().getGravity());
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
    impl_->setGravity(g);
}

void PhysicsWorld::step(float dt) {
    impl_->step(dt);
}
void PhysicsWorld::syncTransforms() {
    impl_->sync(true);
}
void PhysicsWorld::syncAdded() {
    impl_->syncAdded();
}
size_t PhysicsWorld::bodyCount() const {
    return impl_->bodyCount();
}
size_t PhysicsWorld::staticCount() const {
    return impl_->staticCount();
}
size_t PhysicsWorld::triggerCount() const {
    return impl_->triggerCount();
}
long PhysicsWorld::stepCount() const {
    return impl_->stepCount();
}
bool PhysicsWorld::isSimulating() const {
    return impl_->simulating();
}

namespace {
std::unique_ptr<PhysicsWorld>& worldSlot() {
    static std::unique_ptr<PhysicsWorld> w;
    return w;
}
}  // namespace

// Creates the world on first use. References to it must not be kept across resetPhysics, which
// destroys the object they name.
PhysicsWorld& physics() {
    auto& w = worldSlot();
    if (!w) w = std::make_unique<PhysicsWorld>();
    return *w;
}

void resetPhysics() {
    // The new world is fully built before the old one is destroyed, so both exist for a moment.
    worldSlot() = std::make_unique<PhysicsWorld>();
}

void installPhysics(FrameDriver& driver) {
    // Looks the world up on each step instead of capturing it, so the hook keeps working after
    // resetPhysics swaps the instance.
    driver.hooks().stepPhysics = [](float dt) { physics().step(dt); };
}

}  // namespace eng
