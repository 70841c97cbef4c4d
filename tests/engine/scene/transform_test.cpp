// Transforms and the Euler convention, against hand-computed cases.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine_test.h"

namespace {

void expectVec(const glm::vec3& got, const glm::vec3& want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

struct EulerCase {
    glm::vec3 euler;
    glm::vec3 forward, right, up;
};

TEST(Euler, AxesOfTurnedObjects) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // yaw right: forward turns to +x
        {{0, -90, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  // pitch: forward tips down
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},  // roll: right turns up
        {{0, 180, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        // z first, then y: roll 90 (right turns up), then yaw 90 (forward turns to +x).
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const glm::quat q = eng::quatFromEuler(c.euler);
        expectVec(q * glm::vec3(0, 0, 1), c.forward);
        expectVec(q * glm::vec3(1, 0, 0), c.right);
        expectVec(q * glm::vec3(0, 1, 0), c.up);
    }
}

TEST(Euler, RoundTripAndWrap) {
    const glm::vec3 cases[] = {{10, 20, 30}, {0, 359, 0}, {350, 45, 5}, {30, 270, 180}};
    for (const auto& e : cases) {
        const glm::vec3 back = eng::eulerFromQuat(eng::quatFromEuler(e));
        const glm::quat a = eng::quatFromEuler(e), b = eng::quatFromEuler(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    expectVec(eng::eulerFromQuat(eng::quatFromEuler({0, -90, 0})), {0, 270, 0}, 1e-3f);
    // Straight down: gimbal lock folds the turn into y.
    const glm::vec3 g = eng::eulerFromQuat(eng::quatFromEuler({90, 30, 0}));
    expectVec(eng::quatFromEuler(g) * glm::vec3(0, 0, 1), {0, -1, 0});
}

// Every transform test builds its objects in a fresh scene.
class Transform : public ihtest::EngineTest {};

TEST_F(Transform, WorldFromParentChain) {
    eng::Scene& s = eng::currentScene();
    eng::GameObject* p = s.createObject("p");
    p->transform().setLocalPosition({10, 0, 0});
    p->transform().setLocalEulerAngles({0, 90, 0});
    p->transform().setLocalScale({2, 2, 2});
    eng::GameObject* c = s.createObject("c", p);
    c->transform().setLocalPosition({0, 0, 1});  // one unit ahead of a parent facing +x, scaled 2
    expectVec(c->transform().position(), {12, 0, 0});
    expectVec(c->transform().forward(), {1, 0, 0});
    expectVec(c->transform().lossyScale(), {2, 2, 2});

    c->transform().setPosition({10, 5, 0});
    expectVec(c->transform().localPosition(), {0, 2.5f, 0});
    expectVec(p->transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(Transform, ReparentKeepsWorldOrLocal) {
    eng::Scene& s = eng::currentScene();
    eng::GameObject* a = s.createObject("a");
    a->transform().setPosition({5, 0, 0});
    a->transform().setEulerAngles({0, 90, 0});
    eng::GameObject* b = s.createObject("b");
    b->transform().setPosition({5, 0, 3});

    b->setParent(a, true);
    expectVec(b->transform().position(), {5, 0, 3});
    expectVec(b->transform().localPosition(), {-3, 0, 0});
    expectVec(b->transform().forward(), {0, 0, 1});

    eng::GameObject* c = s.createObject("c");
    c->transform().setLocalPosition({0, 0, 1});
    c->setParent(a, false);
    expectVec(c->transform().localPosition(), {0, 0, 1});
    expectVec(c->transform().position(), {6, 0, 0});

    c->setParent(nullptr, true);
    expectVec(c->transform().position(), {6, 0, 0});
    expectVec(c->transform().forward(), {1, 0, 0});
}

TEST_F(Transform, LookAtAndTranslate) {
    eng::GameObject* o = eng::currentScene().createObject("o");
    o->transform().lookAt({0, 0, -5});
    expectVec(o->transform().forward(), {0, 0, -1});
    o->transform().translate({0, 0, 2});  // along its own forward
    expectVec(o->transform().position(), {0, 0, -2});
    o->transform().translate({1, 0, 0}, eng::Space::World);
    expectVec(o->transform().position(), {1, 0, -2});
}

}  // namespace

// World values are kept between reads: every change above an object, and a new parent, must
// reach the objects below it, however deep and whatever was read in between.
TEST_F(Transform, KeptWorldValuesFollowEveryChangeAbove) {
    eng::Scene& s = eng::currentScene();
    eng::GameObject* a = s.createObject("a");
    eng::GameObject* b = s.createObject("b", a);
    eng::GameObject* c = s.createObject("c", b);
    b->transform().setLocalPosition({0, 0, 1});
    c->transform().setLocalPosition({0, 0, 1});
    expectVec(c->transform().position(), {0, 0, 2});

    a->transform().setLocalPosition({1, 0, 0});  // the root moves: the leaf read before follows
    expectVec(c->transform().position(), {1, 0, 2});
    expectVec(b->transform().position(), {1, 0, 1});
    a->transform().rotate({0, 90, 0});  // a turn of the root, read through the middle first
    expectVec(b->transform().forward(), {1, 0, 0});
    expectVec(c->transform().position(), {3, 0, 0});
    a->transform().setLocalScale({2, 2, 2});
    expectVec(c->transform().position(), {5, 0, 0});
    b->transform().setEulerAngles({0, 0, 0});  // a world rotation set in the middle
    expectVec(c->transform().forward(), {0, 0, 1});
    expectVec(c->transform().position(), {3, 0, 2});

    eng::GameObject* d = s.createObject("d");
    d->transform().setPosition({0, 10, 0});
    expectVec(c->transform().position(), {3, 0, 2});
    // Local values kept (b still turned -90 against its old parent): the subtree moves with
    // its new parent.
    b->setParent(d, false);
    expectVec(c->transform().position(), {-1, 10, 1});
    d->transform().translate({0, 0, 1}, eng::Space::World);
    expectVec(c->transform().localToWorldMatrix()[3], {-1, 10, 2});
}

// The world matrix, its inverse and the world rotation are kept and refreshed apart: whichever
// of them was read last, a change above reaches all of them.
TEST_F(Transform, EachKeptValueFollowsAChangeAboveWhicheverWasReadBefore) {
    struct Read {
        const char* name;
        std::function<void(const eng::Transform&)> read;
    };
    struct Change {
        const char* name;
        std::function<void(eng::GameObject* root, eng::GameObject* mid, eng::GameObject* other)>
            apply;
    };
    const std::vector<Read> reads = {
        {"nothing", [](const eng::Transform&) {}},
        {"the rotation", [](const eng::Transform& t) { (void)t.rotation(); }},
        {"the position", [](const eng::Transform& t) { (void)t.position(); }},
        {"the inverse", [](const eng::Transform& t) { (void)t.worldToLocalMatrix(); }},
        {"everything",
         [](const eng::Transform& t) {
             (void)t.rotation();
             (void)t.worldToLocalMatrix();
         }},
    };
    const std::vector<Change> changes = {
        {"the root moved",
         [](eng::GameObject* root, eng::GameObject*, eng::GameObject*) {
             root->transform().setLocalPosition({4, 0, -2});
         }},
        {"the root turned",
         [](eng::GameObject* root, eng::GameObject*, eng::GameObject*) {
             root->transform().rotate({0, 90, 0});
         }},
        {"the middle scaled",
         [](eng::GameObject*, eng::GameObject* mid, eng::GameObject*) {
             mid->transform().setLocalScale({2, 2, 2});
         }},
        {"the middle given a new parent",
         [](eng::GameObject*, eng::GameObject* mid, eng::GameObject* other) {
             mid->setParent(other, false);
         }},
    };
    struct Chain {
        eng::GameObject *root, *mid, *leaf, *other;
    };
    eng::Scene& s = eng::currentScene();
    const auto build = [&s] {
        Chain c{s.createObject("root"), nullptr, nullptr, s.createObject("other")};
        c.mid = s.createObject("mid", c.root);
        c.leaf = s.createObject("leaf", c.mid);
        c.other->transform().setLocalPosition({0, 5, 0});
        c.other->transform().rotate({0, 0, 30});
        c.mid->transform().setLocalPosition({0, 0, 1});
        c.mid->transform().rotate({0, 45, 0});
        c.leaf->transform().setLocalPosition({1, 0, 0});
        return c;
    };
    for (const Read& r : reads)
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(r.name) + " read, then " + c.name);
            const Chain kept = build();
            r.read(kept.leaf->transform());
            c.apply(kept.root, kept.mid, kept.other);
            const Chain fresh = build();  // changed before anything below was read
            c.apply(fresh.root, fresh.mid, fresh.other);
            const eng::Transform& t = kept.leaf->transform();
            const eng::Transform& f = fresh.leaf->transform();
            EXPECT_EQ(t.rotation(), f.rotation());
            EXPECT_EQ(t.position(), f.position());
            EXPECT_EQ(t.worldToLocalMatrix(), f.worldToLocalMatrix());
            EXPECT_EQ(t.inverseTransformPoint({1, 2, 3}), f.inverseTransformPoint({1, 2, 3}));
        }
}
