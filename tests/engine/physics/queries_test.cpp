#include <iterator>
#include <vector>

#include "physics_fixture.h"

namespace phys_test {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, DownwardBoxSweepReportsTheFirstSolidHit) {
    ground();
    box("wall", {3, 1, 0}, {1, 2, 1});
    eng::GameObject* zone = box("zone", {0, 2, 0}, {4, 1, 4});
    zone->getComponent<eng::BoxCollider>()->setIsTrigger(true);

    eng::RaycastHit hit;
    // Over open ground: passes the trigger, lands on the ground, which is tagged.
    ASSERT_TRUE(eng::physics().boxCast({0, 5, 0}, glm::vec3(0.5f), glm::quat(1, 0, 0, 0),
                                       {0, -1, 0}, 10.0f, hit));
    ASSERT_TRUE(hit.gameObject);
    EXPECT_TRUE(hit.gameObject->compareTag("Ground"));
    EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
    EXPECT_NEAR(hit.point.y, 0.0f, 0.01f);
    EXPECT_FALSE(hit.rigidbody);

    // Over the wall: the wall comes first.
    ASSERT_TRUE(eng::physics().boxCast({3, 5, 0}, glm::vec3(0.5f), glm::quat(1, 0, 0, 0),
                                       {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.gameObject->name(), "wall");
    EXPECT_NEAR(hit.distance, 2.5f, 0.01f);

    // Too short to reach anything.
    EXPECT_FALSE(eng::physics().boxCast({0, 5, 0}, glm::vec3(0.5f), glm::quat(1, 0, 0, 0),
                                        {0, -1, 0}, 3.0f, hit));
    EXPECT_FALSE(hit.gameObject);
}

TEST_F(Queries, ABoxThatStartsInsideAColliderHitsItAtDistanceZero) {
    ground();
    box("tree", {0, 5, 0}, {0.6f, 10, 0.6f});
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::physics().boxCast({0, 6, 0}, glm::vec3(1.5f), glm::quat(1, 0, 0, 0),
                                       {0, -1, 0}, 3.0f, hit));
    EXPECT_EQ(hit.gameObject->name(), "tree");
    EXPECT_EQ(hit.distance, 0.0f);
}

// Short rays and long ones (which walk the broadphase along the segment) find the same boxes,
// a ray that grazes a face included: a sight line at the height of a flat box's top meets it.
TEST_F(Queries, RaysOfEveryLengthMeetTheBoxesOnTheirWay) {
    box("step", {0, 0.3f, 0}, {2, 0.6f, 2});  // its top face at 0.6
    struct Case {
        glm::vec3 from, dir;
        float distance;
        bool hits;
        float at;
    };
    const Case cases[] = {
        {{-3, 0.6f, 0}, {1, 0, 0}, 5, true, 2},                  // short, grazing the top
        {{-30, 0.6f, 0.5f}, {1, 0, 0}, 60, true, 29},            // long, grazing the top
        {{-20, 0.3f, -20}, {1, 0, 1}, 60, true, 19 * 1.41421f},  // long and diagonal
        {{0, 0.3f, 0}, {1, 0, 0.3f}, 50, true, 0},               // long, from inside
        {{-20, 0.3f, 5}, {1, 0, 0}, 40, false, 0},               // long, beside it
        {{-20, 0.7f, 0}, {1, 0, 0}, 40, false, 0},               // long, just over it
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        eng::RaycastHit hit;
        ASSERT_EQ(eng::physics().raycast(c.from, c.dir, c.distance, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_EQ(hit.gameObject->name(), "step");
        EXPECT_NEAR(hit.distance, c.at, 1e-3f);
    }
}

TEST_F(Queries, NewCollidersAreSeenBeforeTheNextStep) {
    eng::RaycastHit hit;
    EXPECT_FALSE(eng::physics().raycast({0, 5, 0}, {0, -1, 0}, 10.0f, hit));
    eng::GameObject* unit = box("unit", {0, 1, 0}, {1, 2, 1});
    body(unit, 100.0f, eng::kFreezeRotationX | eng::kFreezeRotationZ);
    ASSERT_TRUE(eng::physics().raycast({0, 5, 0}, {0, -1, 0}, 10.0f, hit));
    EXPECT_EQ(hit.gameObject.get(), unit);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody.get(), unit->getComponent<eng::Rigidbody>());
    // A moved object is seen after syncTransforms (or the next step).
    unit->transform().setPosition({10, 1, 0});
    eng::physics().syncTransforms();
    EXPECT_FALSE(eng::physics().raycast({0, 5, 0}, {0, -1, 0}, 10.0f, hit));
}

TEST_F(Queries, ObjectsAddedOneByOneAreSeenByTheNextPlacement) {
    // What placing the units of a saved list does: each new object is brought in alone
    // (syncAdded), and the next search sees every one placed before it.
    ground();
    eng::physics().step(0.02f);
    eng::RaycastHit hit;
    for (int i = 0; i < 20; ++i) {
        eng::physics().syncAdded();
        const glm::vec3 spot(float(i) * 4.0f, 5.0f, 0.0f);
        ASSERT_TRUE(eng::physics().boxCast(spot, glm::vec3(0.5f), glm::quat(1, 0, 0, 0), {0, -1, 0},
                                           10.0f, hit));
        EXPECT_TRUE(hit.gameObject->compareTag("Ground")) << i;  // nothing there yet
        // A unit: a body with a collider on a child, added in either order.
        eng::GameObject* unit = scene().createObject("unit");
        unit->transform().setPosition({spot.x, 1.0f, 0.0f});
        if (i % 2) body(unit, 10.0f, eng::kFreezeAll);
        box("hull", {spot.x, 1.0f, 0.0f}, {2, 2, 2}, unit);
        if (i % 2 == 0) body(unit, 10.0f, eng::kFreezeAll);
        eng::physics().syncAdded();
        ASSERT_TRUE(eng::physics().boxCast(spot, glm::vec3(0.5f), glm::quat(1, 0, 0, 0), {0, -1, 0},
                                           10.0f, hit));
        EXPECT_EQ(hit.gameObject->name(), "hull") << i;
        EXPECT_EQ(hit.rigidbody.get(), unit->getComponent<eng::Rigidbody>()) << i;
        EXPECT_NEAR(hit.distance, 2.5f, 0.01f) << i;  // the hull's top at 2
    }
    // A changed property of an existing collider is built too, and a removal falls back to a
    // whole sync: the query agrees with what a step would see.
    eng::GameObject* wall = box("wall", {100, 1, 0}, {2, 2, 2});
    eng::physics().step(0.02f);
    wall->getComponent<eng::BoxCollider>()->setSize({2, 6, 2});
    eng::physics().syncAdded();
    ASSERT_TRUE(eng::physics().boxCast({100, 9, 0}, glm::vec3(0.5f), glm::quat(1, 0, 0, 0),
                                       {0, -1, 0}, 10.0f, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 0.01f);
    scene().destroyImmediate(wall);
    eng::physics().syncAdded();
    ASSERT_TRUE(eng::physics().boxCast({100, 9, 0}, glm::vec3(0.5f), glm::quat(1, 0, 0, 0),
                                       {0, -1, 0}, 10.0f, hit));
    EXPECT_TRUE(hit.gameObject->compareTag("Ground"));
}

TEST_F(Queries, QuadColliderIsAFlatSquare) {
    eng::GameObject* quad = scene().createObject("quad");
    quad->transform().setEulerAngles({90, 0, 0});  // lying flat, facing up
    quad->transform().setLocalScale({4, 4, 1});
    quad->addComponent<eng::QuadCollider>();
    eng::RaycastHit hit;
    EXPECT_TRUE(eng::physics().raycast({1.9f, 3, 1.9f}, {0, -1, 0}, 10.0f, hit));
    EXPECT_NEAR(hit.point.y, 0.005f, 1e-3f);
    EXPECT_FALSE(eng::physics().raycast({2.1f, 3, 0}, {0, -1, 0}, 10.0f, hit));
}

}  // namespace
}  // namespace phys_test
