#pragma once
// Bullet-side records of the physics world. Only the physics sources include this file.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/pose.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/collision.h"

namespace eng::detail {

inline btVector3 toBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 toGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat toGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform toBt(const glm::vec3& p, const glm::quat& q) {
    return btTransform(toBt(q), toBt(p));
}

// Broadphase groups: static solids never meet each other; kinematic bodies meet only what
// moves or senses.
enum Group : int {
    kGroupBody = 1,
    kGroupStatic = 2,
    kGroupTrigger = 4,
    kGroupKinematic = 8,
    kGroupAll = 15,
};

struct BodyRec;
struct ColliderRec;

// What a Bullet collision object stands for (its user pointer).
struct Proxy {
    ColliderRec* collider = nullptr;  // standalone objects: their one collider
    BodyRec* body = nullptr;          // the owning body (compound bodies and owned triggers)
    bool trigger = false;
};

struct ColliderRec {
    Collider* comp = nullptr;
    uint64_t id = 0;
    size_t index = 0;  // in WorldImpl::colliders_
    BodyRec* owner = nullptr;
    bool active = false;  // enabled, on an active object, not being destroyed
    bool dirty = true;
    // A standalone Bullet object: static solids and every trigger.
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool trigger = false;
    Pose lastPose;
    btTransform lastWorld;
    // A trigger that jumped further than its own size since the last step sweeps that path.
    btTransform sweepFrom;
    bool sweepPending = false;
    Proxy proxy;
};

// What a wheel was told at its last solve; a sleeping body wakes when any of it changes.
struct WheelInputs {
    bool enabled = false;
    float motorTorque = 0.0f, brakeTorque = 0.0f, steerAngle = 0.0f;
    bool operator==(const WheelInputs& o) const {
        return enabled == o.enabled && motorTorque == o.motorTorque &&
               brakeTorque == o.brakeTorque && steerAngle == o.steerAngle;
    }
};

struct WheelRec {
    WheelCollider* comp = nullptr;
    size_t index = 0;
    BodyRec* owner = nullptr;
    WheelInputs inputs;
};

// A dynamic body slower than these (metres and radians per second) for two seconds sleeps.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// Wakes a sleeping dynamic body.
void wakeBody(btRigidBody* body);
// Wakes a sleeping body whose velocity is changed by this much (it would move again).
void wakeIfMoved(btRigidBody& body, const btVector3& linear, const btVector3& angular);

struct BodyRec {
    Rigidbody* comp = nullptr;
    uint64_t id = 0;
    size_t index = 0;
    bool dirty = true;
    bool active = false;
    bool inWorld = false;
    bool followsTransform = false;  // kinematic or frozen in every axis
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btBoxShape>> childShapes;
    std::unique_ptr<btCollisionShape> emptyShape;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRec*> children;  // compound children, in order
    std::vector<WheelRec*> wheels;
    Pose lastPose;
    Proxy proxy;
    // Continuous collision detection: where the centre of mass was before the step, and how
    // far it may move in one step before its path is swept.
    btVector3 stepStart{0, 0, 0};
    float ccdThreshold = 0.0f;
};

// A touching pair of colliders, smaller id first.
struct PairKey {
    uint64_t a = 0, b = 0;
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
};

// One contact point of a step, as gathered, before the points are grouped by pair.
struct ContactRecord {
    PairKey key;
    Collider* a = nullptr;  // the smaller id
    Collider* b = nullptr;
    bool trigger = false;
    bool swept = false;  // from a trigger's swept path: counts only for a pair without points
    ContactPoint point;  // normal from b toward a
    glm::vec3 relativeVelocity{0.0f};
};

// Records next to each other with one key.
struct RecordRun {
    PairKey key;
    uint32_t first = 0, count = 0;
};

// The touching pairs of one step, sorted by key; each pair's points are a run of `points`.
struct PairState {
    PairKey key;
    Weak<Collider> a, b;
    Collider* rawA = nullptr;  // as gathered, live during the step that gathered them
    Collider* rawB = nullptr;
    bool trigger = false;
    uint32_t first = 0, count = 0;     // in ContactSet::points; normals point from b toward a
    glm::vec3 relativeVelocity{0.0f};  // velocity of a relative to b
};

struct ContactSet {
    std::vector<PairState> pairs;
    std::vector<ContactPoint> points;
    bool contains(const PairKey& key) const;
    void clear() {
        pairs.clear();
        points.clear();
    }
};

class WorldImpl {
  public:
    WorldImpl();
    ~WorldImpl();

    // Registration from the components.
    void addBody(Rigidbody* rb);
    void removeBody(Rigidbody* rb);
    void addCollider(Collider* c);
    void removeCollider(Collider* c);
    void addWheel(WheelCollider* w);
    void removeWheel(WheelCollider* w);
    void markTopologyDirty() {
        topologyDirty_ = true;
        onlyAdded_ = false;
    }
    void markDirty(ColliderRec* r) {
        anyDirty_ = true;
        changedColliders_.push_back(r);
    }
    void markDirty(BodyRec* r) {
        anyDirty_ = true;
        changedBodies_.push_back(r);
    }
    void setGravity(const glm::vec3& g);

    void step(float dt);
    // Rebuilds what changed; with `full`, also re-reads every object's activity and pose.
    void sync(bool full);
    // Builds only what was added since the last sync, in time proportional to that; a full
    // sync when anything was removed since.
    void syncAdded();

    btDiscreteDynamicsWorld& world() { return *world_; }
    static Proxy* proxyOf(const btCollisionObject* o) {
        return static_cast<Proxy*>(o->getUserPointer());
    }
    static Collider* colliderOf(const btCollisionObject* o, int childIndex);
    // The collider record behind a proxy for a point on its child `childIndex` (a compound
    // body's first child when the index is out of range); null when there is none.
    static ColliderRec* colliderRecOf(const Proxy* p, int childIndex);
    static BodyRec* findBody(const GameObject& obj);

    size_t bodyCount() const;
    size_t staticCount() const;
    size_t triggerCount() const;
    long stepCount() const { return steps_; }
    bool simulating() const { return simulating_; }
    float lastDt() const { return lastDt_; }

  private:
    void resolveOwners();
    void rebuildCollider(ColliderRec& c);
    // `children` (when given) are every collider the body owns; otherwise they are looked up.
    void rebuildBody(BodyRec& b, const std::vector<ColliderRec*>* children = nullptr);
    void removeFromWorld(ColliderRec& c);
    void removeFromWorld(BodyRec& b);
    // Wakes the sleeping bodies that touch or nearly touch the object's bounds.
    void wakeAround(const btCollisionObject& o);
    // A sleeping body with wheels wakes when their inputs change; otherwise its wheels stop.
    bool keepSleeping(BodyRec& b);
    void noteWheelInputs(BodyRec& b);
    void syncBodiesIn();
    void syncCollidersIn();
    void syncBodyIn(BodyRec& b);
    void syncColliderIn(ColliderRec& c);
    void syncBodiesOut();
    void sweepFastBodies();
    void applyGatheredForces();
    void sweepMovedTriggers();
    void gatherContacts();
    // Groups the step's records into `next_` and delivers what began and ended since `pairs_`.
    void deliverContacts();
    void takeRecord(const ContactRecord& r);
    static Pose colliderPose(const Collider& c, const Pose& objPose);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<BodyRec>> bodies_;
    std::vector<std::unique_ptr<ColliderRec>> colliders_;
    std::vector<std::unique_ptr<WheelRec>> wheels_;
    ContactSet pairs_;  // the pairs touching after the last step
    // Kept between steps for their capacity.
    std::vector<ContactRecord> records_;
    std::vector<RecordRun> runs_;
    ContactSet next_;
    uint64_t nextId_ = 1;
    // Added since the last sync; valid only while onlyAdded_ (nothing was removed since).
    std::vector<ColliderRec*> addedColliders_;
    std::vector<BodyRec*> addedBodies_;
    std::vector<WheelRec*> addedWheels_;
    // Marked dirty (a changed property) since the last sync.
    std::vector<ColliderRec*> changedColliders_;
    std::vector<BodyRec*> changedBodies_;
    bool onlyAdded_ = true;
    bool topologyDirty_ = true;
    bool anyDirty_ = true;
    long steps_ = 0;
    bool simulating_ = false;
    float lastDt_ = 0.02f;
};

// Wheel suspension and tyre forces of one body, applied as impulses before the Bullet step.
class WheelSolver {
  public:
    static void solve(btDiscreteDynamicsWorld& world, BodyRec& body, float dt);
    // After the step: where each wheel is drawn, and its spin.
    static void updatePoses(BodyRec& body, float dt);

  private:
    static void castWheel(btDiscreteDynamicsWorld& world, BodyRec& body, WheelCollider& w,
                          float dt);
};

}  // namespace eng::detail
