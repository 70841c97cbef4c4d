/*
 * Runs small scenes step by step and checks which collision and trigger callbacks the components
 * get, and when. A Recorder put on an object turns each callback into a short text such as "enter
 * wall", so a test can compare whole sequences, while a Smasher changes the scene from within its
 * callback. steps() runs frames of one fixed step each, which turns speeds into distances: 300
 * units per second is 6 units per step.
 */
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace phys_test {
namespace {

using Contacts = PhysicsTest;

// Writes down every contact callback, with whether Bullet was stepping at the time.
struct Recorder : eng::Component {
    std::vector<std::string> events;
    std::vector<eng::Collision> collisions;
    bool calledInsideStep = false;
    long stepAtFirst = -1;

    void note(const std::string& e) {
        // Remembered rather than asserted here, so that a single call from inside a step marks the
        // whole run.
        if (eng::physics().isSimulating()) calledInsideStep = true;
        if (stepAtFirst < 0) stepAtFirst = eng::physics().stepCount();
        events.push_back(e);
    }
    void onCollisionEnter(const eng::Collision& c) override {
        collisions.push_back(c);
        // c.other can be empty, so it is tested before the name is read.
        note("enter " + (c.other ? c.other->name() : std::string("?")));
    }
    void onCollisionExit(const eng::Collision& c) override {
        note("exit " + (c.other ? c.other->name() : std::string("?")));
    }
    void onTriggerEnter(eng::GameObject& o) override { note("tenter " + o.name()); }
    void onTriggerExit(eng::GameObject& o) override { note("texit " + o.name()); }
};

TEST_F(Contacts, CollisionEnterAndExitArriveAfterTheStep) {
    ground();
    scene().find("goGround")->addComponent<Recorder>();
    eng::GameObject* crate = box("crate", {0, 1.0f, 0}, {1, 1, 1});
    auto* rb = body(crate, 1.0f);
    auto* rec = crate->addComponent<Recorder>();
    steps(40);
    // Forty steps, most of them in resting contact, give a single enter and not one per step.
    ASSERT_EQ(rec->events, std::vector<std::string>{"enter goGround"});
    EXPECT_FALSE(rec->calledInsideStep);
    ASSERT_FALSE(rec->collisions.front().contacts.empty());
    const eng::ContactPoint& p = rec->collisions.front().contacts.front();
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // from the ground toward the crate
    auto* groundRec = scene().find("goGround")->getComponent<Recorder>();
    EXPECT_EQ(groundRec->events, std::vector<std::string>{"enter crate"});

    rb->setVelocity({0, 8, 0});
    steps(30);
    EXPECT_EQ(rec->events.back(), "exit goGround");
}

// Changes the scene from inside a callback: destroys what it touched, spawns a marker.
struct Smasher : eng::Component {
    int hits = 0;
    void onCollisionEnter(const eng::Collision& c) override {
        ++hits;
        // Destroys the ground while its contact is still being reported. The marker goes to x =
        // 20, out of reach of the falling box, so hits stays at 1.
        if (c.other) c.other->scene().destroy(c.other.get());
        eng::GameObject* m = gameObject().scene().createObject("marker");
        m->transform().setPosition({20, 1, 0});
        m->addComponent<eng::BoxCollider>();
    }
};

TEST_F(Contacts, CallbacksMayCreateAndDestroyObjects) {
    ground();
    eng::GameObject* a = box("a", {0, 1.2f, 0}, {1, 1, 1});
    body(a, 1.0f);
    auto* smasher = a->addComponent<Smasher>();
    steps(60);
    EXPECT_EQ(smasher->hits, 1);
    EXPECT_EQ(scene().find("goGround"), nullptr);
    EXPECT_NE(scene().find("marker"), nullptr);
    EXPECT_EQ(eng::physics().staticCount(), 1u);  // the marker, not the destroyed ground
}

TEST_F(Contacts, TriggersReportBothWaysAndIgnoreTheirOwnBody) {
    eng::GameObject* zone = box("zone", {0, 1.5f, 0}, {2, 2, 2});
    zone->getComponent<eng::BoxCollider>()->setIsTrigger(true);
    auto* zoneRec = zone->addComponent<Recorder>();
    eng::GameObject* car = box("car", {-5, 0.8f, 0}, {1, 1, 1});
    auto* rb = body(car, 1.0f, eng::kFreezeRotation);
    rb->setUseGravity(false);
    // The car's own sensor never reports the car itself.
    auto* sensor = car->addComponent<eng::BoxCollider>();
    sensor->setIsTrigger(true);
    sensor->setSize({1.5f, 1.5f, 1.5f});
    auto* carRec = car->addComponent<Recorder>();
    rb->setVelocity({5, 0, 0});
    // At 5 units per second, 120 steps of 0.02 s cover 12 units, from x = -5 to 7; the zone spans
    // -1 to 1.
    steps(120);  // drives through the zone and out
    // The car meets the zone with two colliders, its box and its wider sensor, yet each side hears
    // one enter and one exit for the pair.
    EXPECT_EQ(zoneRec->events, (std::vector<std::string>{"tenter car", "texit car"}));
    EXPECT_EQ(carRec->events, (std::vector<std::string>{"tenter zone", "texit zone"}));
    EXPECT_FALSE(zoneRec->calledInsideStep);
}

TEST_F(Contacts, ATriggerWithoutABodyStillSensesStaticColliders) {
    box("wall", {0, 1, 0}, {4, 2, 0.3f});
    eng::GameObject* shot = box("shot", {0, 1, 0.1f}, {0.2f, 0.2f, 0.6f});  // inside the wall
    shot->getComponent<eng::BoxCollider>()->setIsTrigger(true);
    auto* rec = shot->addComponent<Recorder>();
    steps(2);
    EXPECT_EQ(rec->events, std::vector<std::string>{"tenter wall"});
    // The shot is 0.6 long, so it now spans z = 0.3 to 0.9, clear of the wall's face at 0.15.
    shot->transform().setPosition({0, 1, 0.6f});  // out again
    steps(2);
    EXPECT_EQ(rec->events.back(), "texit wall");
}

TEST_F(Contacts, FastSmallBodyIsStoppedByAThinWall) {
    box("wall", {0, 5, 10}, {10, 10, 0.1f});
    eng::GameObject* shot = box("shot", {0, 5, 0}, {0.1f, 0.1f, 0.1f});
    auto* rb = body(shot, 0.1f);
    rb->setUseGravity(false);
    rb->setVelocity({0, 0, 300});  // 6 units per step, sixty times the wall's thickness
    auto* rec = shot->addComponent<Recorder>();
    steps(20);
    // Testing for overlap at step ends alone would miss the wall: the shot would stand at z = 6
    // and then at 12, with the wall at 9.95 to 10.05.
    EXPECT_LT(shot->transform().position().z, 10.0f);
    ASSERT_FALSE(rec->events.empty());
    EXPECT_EQ(rec->events.front(), "enter wall");
}

TEST_F(Contacts, FastTriggersCannotSkipAThinWall) {
    // Two units per step, straight through the wall between two steps: moved by setting the
    // transform (kinematic), or flown by its velocity.
    for (const bool byTransform : {true, false}) {
        // SetUp runs once per test, not per pass, so each pass clears the scene and the physics
        // world itself; otherwise the second would start with the first one's wall and shot.
        eng::sceneManager().reset();
        eng::resetPhysics();
        box("wall", {0, 5, 10}, {10, 10, 0.2f});
        // From this start no step ends in the wall: at z = 8.5 the shot covers 8.3 to 8.7, one
        // step later 10.3 to 10.7, and the wall lies at 9.9 to 10.1.
        eng::GameObject* shot = box("shot", {0, 5, 0.5f}, {0.1f, 0.1f, 0.4f});
        shot->getComponent<eng::BoxCollider>()->setIsTrigger(true);
        auto* rb = body(shot, 1.0f);
        rb->setIsKinematic(byTransform);
        rb->setUseGravity(false);
        if (!byTransform) rb->setVelocity({0, 0, 100});
        auto* rec = shot->addComponent<Recorder>();
        for (int i = 0; i < 10; ++i) {
            if (byTransform) shot->transform().translate({0, 0, 2.0f}, eng::Space::World);
            steps(1);
        }
        ASSERT_FALSE(rec->events.empty()) << byTransform;
        EXPECT_EQ(rec->events.front(), "tenter wall") << byTransform;
        // Ten steps of 2 from 0.5 lead to 20.5, while a shot stopped by the wall would stay near
        // 10.
        EXPECT_GT(shot->transform().position().z, 15.0f);  // a trigger flies on
    }
}

}  // namespace
}  // namespace phys_test
