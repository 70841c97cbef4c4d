// Resting bodies sleep, keep their contacts, and wake for everything that should move them.

#include <functional>
#include <string>
#include <vector>

#include "physics_fixture.h"

namespace phys_test {
namespace {

// Counts the contact callbacks a body hears.
struct Listener : eng::Component {
    // Kept in the order heard, so a test can check the whole history or just the last event.
    std::vector<std::string> events;
    void onCollisionEnter(const eng::Collision& c) override {
        events.push_back("enter " + (c.other ? c.other->name() : std::string("?")));
    }
    void onCollisionExit(const eng::Collision& c) override {
        events.push_back("exit " + (c.other ? c.other->name() : std::string("?")));
    }
    void onTriggerEnter(eng::GameObject& o) override { events.push_back("tenter " + o.name()); }
};

// The pointers are null until restCrate() runs, and each call of it replaces them with objects of
// the current world.
class Sleep : public PhysicsTest {
  protected:
    eng::GameObject* floor = nullptr;
    eng::GameObject* crate = nullptr;
    eng::Rigidbody* rb = nullptr;
    Listener* heard = nullptr;

    // A crate dropped onto the floor, left until it sleeps.
    void restCrate() {
        floor = ground();
        // Starts with its underside 0.1 above the floor, so it has a short fall and a real first
        // contact.
        crate = box("crate", {0, 0.6f, 0}, {1, 1, 1});
        rb = body(crate, 10.0f);
        // Added before the first step, or the landing would go unheard.
        heard = crate->addComponent<Listener>();
        steps(200);
        ASSERT_TRUE(rb->isSleeping());
    }
};

TEST_F(Sleep, ARestingBodySleepsWhereItLiesAndKeepsItsContact) {
    restCrate();
    const glm::vec3 at = crate->transform().position();
    EXPECT_NEAR(at.y, 0.5f, 0.02f);
    steps(100);
    EXPECT_TRUE(rb->isSleeping());
    // Exact equality: a sleeping body is not moved at all, not even by rounding.
    EXPECT_EQ(crate->transform().position(), at);
    EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
    // Falling asleep is not leaving the floor.
    EXPECT_EQ(heard->events, std::vector<std::string>{"enter goGround"});
    // A ray still finds i
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::physics().raycast({0, 5, 0}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "crate");
}

// One change made to a sleeping crate and what must follow. The predicate gets x and z relative to
// where the crate slept, but y as the plain height in the world.
struct WakeCase {
    const char* name;
    std::function<void()> act;
    bool wakes;
    // Checked a second after the ac
    std::function<bool(const glm::vec3&)> movedAsExpected;
};

TEST_F(Sleep, EveryCauseOfMotionWakesItAndNothingElseDoes) {
    const std::vector<WakeCase> cases = {
        {"teleported up",
         [this] {
             // The fall back from 3 to 0.5 takes about 36 of the 50 steps watched.
             crate->transform().setPosition({0, 3, 0});
         },
         true, [](const glm::vec3& p) { return p.y < 0.6f; }},  // fell back down
        {"given a velocity",
         [this] {
             rb->setVelocity({2, 0, 0});
         },
         true, [](const glm::vec3& p) { return p.x > 0.3f; }},
        {"given a velocity too small to move it",
         [this] {
             rb->setVelocity({0.01f, 0, 0});
         },
         false, [](const glm::vec3& p) { return p.x == 0.0f; }},
        {"spun",
         [this] {
             rb->setAngularVelocity({0, 3, 0});
         },
         true, [](const glm::vec3&) { return true; }},
        {"pushed by a force",
         [this] {
             // A force of 2000 over one 0.02 s step equals the impulse of 40 in the next case; on
             // mass 10 either one adds 4 units/s.
             rb->addForce({0, 0, 2000}, eng::ForceMode::Force);
         },
         true, [](const glm::vec3& p) { return p.z > 0.01f; }},
        {"hit by an impulse",
         [this] {
             rb->addForce({0, 0, 40}, eng::ForceMode::Impulse);
         },
         true, [](const glm::vec3& p) { return p.z > 0.3f; }},
        {"its floor taken away", [this] { scene().destroy(floor); }, true,
         [](const glm::vec3& p) { return p.y < -1.0f; }},
        {"its floor lowered",
         [this] {
             // The accepted heights lie around -0.5, which is the crate resting on a surface at
             // -1.
             floor->transform().setPosition({0, -1.5f, 0});
         },
         true, [](const glm::vec3& p) { return p.y < -0.3f && p.y > -0.6f; }},
        {"a crate dropped on it",
         [this] {
             // Its underside starts at 2.0, one unit above the crate's top, and lands after about
             // 23 steps.
             body(box("dropped", {0, 2.5f, 0}, {1, 1, 1}), 10.0f);
         },
         true, [](const glm::vec3&) { return true; }},
        {"a solid put down on it",
         [this] {
             // The lid has no rigidbody. Its underside is at 0.8 while the crate's top is at 1.0,
             // so it is put down overlapping the crate.
             box("lid", {0, 1.3f, 0}, {1, 1, 1});
         },
         true, [](const glm::vec3&) { return true; }},
        {"a solid put down far away",
         [this] {
             // Adding a static box must wake only what it touches, not every sleeper.
             box("far", {50, 0.5f, 0}, {1, 1, 1});
         },
         false, [](const glm::vec3& p) { return p.x == 0.0f; }},
    };
    for (const WakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        restCrate();
        const glm::vec3 before = crate->transform().position();
        c.act();
        bool woke = false;
        // Sampled after each step, because a body may wake and be asleep again before the second
        // is over.
        for (int i = 0; i < 50; ++i) {
            steps(1);
            woke = woke || !rb->isSleeping();
        }
        EXPECT_EQ(woke, c.wakes);
        const glm::vec3 p = crate->transform().position();
        // Only x and z are made relative; subtracting the height too would break the predicates
        // that test y.
        EXPECT_TRUE(c.movedAsExpected(p - glm::vec3(before.x, 0, before.z)))
            << p.x << " " << p.y << " " << p.z;
        // Rebuilds the fixture so each case starts in a fresh world. The framework's own SetUp
        // came before the loop and its TearDown follows, so this order keeps the calls paired.
        TearDown();
        SetUp();
    }
}

TEST_F(Sleep, AKinematicPusherWakesItAndATriggerSensesItAsleep) {
    restCrate();
    eng::GameObject* sensor = box("sensor", {0, 0.5f, -5}, {1, 1, 1});
    sensor->getComponent<eng::BoxCollider>()->setIsTrigger(true);
    eng::GameObject* pusher = box("pusher", {-3, 0.5f, 0}, {1, 1, 1});
    body(pusher, 1.0f)->setIsKinematic(true);
    // Brings the new objects into the world while both are still clear of the crate.
    steps(2);
    // The sensor slides over the sleeping crate: it hears the trigger, and stays asleep.
    for (int i = 0; i < 10; ++i) {
        // Moves from z -4.5 to 0 in strides of 0.5. At -1.0 the faces just meet, and from -0.5 on
        // the boxes overlap.
        sensor->transform().setPosition({0, 0.5f, -5.0f + 0.5f * static_cast<float>(i + 1)});
        steps(1);
    }
    EXPECT_TRUE(rb->isSleeping());
    EXPECT_EQ(heard->events.back(), "tenter sensor");
    // The pusher moves into it from the side and shoves it along.
    for (int i = 0; i < 50; ++i) {
        // Advances 0.08 a step, or 4 units/s, from -3 to 1. It reaches the crate when its centre
        // is near -1, at about the 25th step. The sensor left at the crate's place is a trigger
        // and does not block it.
        pusher->transform().setPosition({-3.0f + 0.08f * static_cast<float>(i + 1), 0.5f, 0});
        steps(1);
    }
    EXPECT_FALSE(rb->isSleeping());
    EXPECT_GT(crate->transform().position().x, 0.3f);
}

// Two equal runs of a pile that settles and sleeps end in equal poses.
TEST_F(Sleep, EqualRunsEndEqual) {
    // Does not clear the world itself; the caller has to do that between runs.
    auto run = [this] {
        ground();
        std::vector<eng::GameObject*> pile;
        for (int i = 0; i < 6; ++i) {
            eng::GameObject* b =
                box("b", {0.3f * static_cast<float>(i % 2), 0.6f + 1.1f * i, 0}, {1, 1, 1});
            body(b, 5.0f);
            pile.push_back(b);
        }
        steps(400);
        std::vector<float> out;
        int asleep = 0;
        for (eng::GameObject* b : pile) {
            const glm::vec3 p = b->transform().position();
            out.insert(out.end(), {p.x, p.y, p.z});
            asleep += b->getComponent<eng::Rigidbody>()->isSleeping() ? 1 : 0;
        }
        // The count of sleepers goes last, after three floats per box, so comparing the vectors
        // also compares how many sleep.
        out.push_back(static_cast<float>(asleep));
        return out;
    };
    const std::vector<float> first = run();
    TearDown();
    SetUp();
    EXPECT_EQ(run(), first);
    // Without this, two runs in which nothing slept would pass as well.
    EXPECT_GT(first.back(), 0.0f);  // some of the pile slept
}

}  // namespace
}  // namespace phys_test
