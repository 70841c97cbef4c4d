/*
 * Drives bodies through the engine's public physics calls: a test places boxes, gives some of them
 * a rigidbody, advances the world in fixed steps, then reads poses from the transform and
 * velocities from the body. Fifty steps make one second, so expected distances are speed times
 * steps times 0.02. Boxes are mostly unit cubes over a ground whose top is at height 0, which puts
 * a resting centre at 0.5. The cases go from free fall and set velocities through frozen axes,
 * teleports and kinematic bodies to repeatability, removal from the world and bodies with several
 * colliders.
 */
#include <cmath>
#include <vector>

#include "physics_fixture.h"

namespace phys_test {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, FallsOntoTheGroundAndComesToRest) {
    ground();
    eng::GameObject* crate = box("crate", {0, 3, 0}, {1, 1, 1});
    body(crate, 10.0f);
    // The fall of 2.5 units takes about 0.71 s, or 36 steps, so the other 64 are for settling.
    steps(100);
    const glm::vec3 settled = crate->transform().position();
    EXPECT_NEAR(settled.y, 0.5f, 0.02f);
    steps(50);
    // Resting means resting: no drift and no bouncing.
    EXPECT_NEAR(glm::length(crate->transform().position() - settled), 0.0f, 1e-3f);
    EXPECT_LT(glm::length(crate->getComponent<eng::Rigidbody>()->velocity()), 0.01f);
}

TEST_F(Bodies, VelocityIsReadAndSetOutright) {
    eng::GameObject* go = box("mover", {0, 10, 0}, {1, 1, 1});
    auto* rb = body(go, 1.0f);
    rb->setUseGravity(false);
    rb->setVelocity({3, 0, 0});
    steps(50);  // one second
    EXPECT_NEAR(go->transform().position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);
    rb->setVelocity({0, 0, -1});
    // Read back without a step: the set replaces the old velocity, so nothing of the earlier 3 on
    // x remains.
    EXPECT_EQ(rb->velocity(), glm::vec3(0, 0, -1));
}

TEST_F(Bodies, GravityPullsDownAtNinePointEightOne) {
    EXPECT_EQ(eng::physics().gravity(), glm::vec3(0, -9.81f, 0));
    eng::GameObject* go = box("ball", {0, 100, 0}, {1, 1, 1});
    auto* rb = body(go, 1.0f);
    // No ground is made here; one second of fall covers about 5 of the 100 units.
    steps(50);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
}

struct FreezeCase {
    int constraints;
    glm::vec3 expectMoved;  // 1 where the axis may move
};

TEST_F(Bodies, FrozenAxesDoNotMove) {
    const std::vector<FreezeCase> cases = {
        {eng::kConstraintsNone, {1, 1, 1}},
        {eng::kFreezePositionX, {0, 1, 1}},
        {eng::kFreezePositionY | eng::kFreezePositionZ, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        eng::GameObject* go = box("frozen", {0, 50, 0}, {1, 1, 1});
        auto* rb = body(go, 1.0f, c.constraints);
        rb->setVelocity({2, 2, 2});
        steps(10);
        // At speed 2, ten steps move a free axis by 0.4. On y gravity takes back about 0.2, which
        // still clears the 0.05 bound. A frozen axis must match exactly.
        const glm::vec3 moved = glm::abs(go->transform().position() - glm::vec3(0, 50, 0));
        for (int axis = 0; axis < 3; ++axis) {
            if (c.expectMoved[axis] > 0)
                EXPECT_GT(moved[axis], 0.05f) << axis;
            else
                EXPECT_EQ(moved[axis], 0.0f) << axis;
        }
        // The next case starts at the same spot, so a leftover box would overlap it and push it.
        scene().destroyImmediate(go);
    }
}

TEST_F(Bodies, FrozenRotationKeepsAVehicleUpright) {
    ground();
    eng::GameObject* go = box("tipper", {0, 0.6f, 0}, {1, 1, 1});
    // Y rotation stays free. The push lies to the side of the centre and above it, so it has both
    // a turning part, which may act, and a tipping part, which may not.
    auto* rb = body(go, 5.0f, eng::kFreezeRotationX | eng::kFreezeRotationZ);
    // A push off-centre would tip a free box; a frozen one only slides and yaws.
    rb->addForceAtPosition({0, 0, 500}, {0.3f, 1.0f, 0}, eng::ForceMode::Force);
    steps(40);
    // Yaw leaves the up axis alone, so up.y drops below 1 only if the box pitches or rolls.
    const glm::vec3 up = go->transform().up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);
    EXPECT_GT(go->transform().position().z, 0.1f);
}

TEST_F(Bodies, SettingTheTransformTeleportsADynamicBody) {
    eng::GameObject* go = box("jumper", {0, 10, 0}, {1, 1, 1});
    auto* rb = body(go, 1.0f);
    rb->setUseGravity(false);
    rb->setVelocity({1, 0, 0});
    steps(5);
    go->transform().setPosition({50, 10, 0});
    steps(1);
    // The step starts from the new place: 50 plus 1 unit/s for 0.02 s gives 50.02.
    EXPECT_NEAR(go->transform().position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);  // velocity is kept
}

TEST_F(Bodies, KinematicAndFullyFrozenBodiesFollowTheirTransform) {
    ground();
    eng::GameObject* kin = box("kin", {0, 5, 0}, {1, 1, 1});
    body(kin, 1.0f)->setIsKinematic(true);
    eng::GameObject* wall = box("wall", {5, 5, 0}, {1, 1, 1});
    body(wall, 1e6f, eng::kFreezeAll);
    steps(20);
    EXPECT_EQ(kin->transform().position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(wall->transform().position(), glm::vec3(5, 5, 0));
    // A dynamic crate dropped on the moved wall lands on it.
    wall->transform().setPosition({10, 2, 0});
    // The wall's top is now at 2.5, so the crate comes to rest with its centre at 3.0.
    eng::GameObject* crate = box("crate", {10, 4, 0}, {1, 1, 1});
    body(crate, 1.0f);
    steps(60);
    EXPECT_NEAR(crate->transform().position().y, 3.0f, 0.02f);
}

TEST_F(Bodies, SameInputsGiveTheSamePositions) {
    auto run = [&] {
        // Both resets come before anything is built, so the second run starts without the first
        // run's bodies. Positions are returned by value because the objects belong to a world the
        // next run resets.
        eng::sceneManager().reset();
        eng::resetPhysics();
        ground();
        std::vector<eng::GameObject*> crates;
        // Heights rise by 1.1, leaving gaps of 0.1 so that no crates overlap at the start; the x
        // and z offsets and growing masses make the pile uneven.
        for (int i = 0; i < 12; ++i) {
            eng::GameObject* c = box(
                "crate", {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * i, 0.1f * i}, {1, 1, 1});
            body(c, 1.0f + static_cast<float>(i));
            crates.push_back(c);
        }
        steps(150);
        std::vector<glm::vec3> out;
        for (auto* c : crates) out.push_back(c->transform().position());
        return out;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, since the smallest difference in solving order or rounding would already
    // break repeatability.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

TEST_F(Bodies, DestroyedObjectsAndOldScenesLeaveTheWorld) {
    eng::sceneManager().registerScene("one", [&](eng::Scene& s) {
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* go = s.createObject("b");
            go->transform().setPosition({3.0f * i, 1, 0});
            go->addComponent<eng::BoxCollider>();
            go->addComponent<eng::Rigidbody>();
        }
        s.createObject("floor")->addComponent<eng::BoxCollider>();
    });
    eng::sceneManager().registerScene("two", [](eng::Scene&) {});
    eng::sceneManager().loadSceneNow("one");
    steps(2);
    EXPECT_EQ(eng::physics().bodyCount(), 3u);
    EXPECT_EQ(eng::physics().staticCount(), 1u);

    // Three objects share this name and one of them goes, so the count falls from 3 to 2.
    scene().destroy(scene().find("b"));
    steps(2);  // removal happens at the end of the frame
    EXPECT_EQ(eng::physics().bodyCount(), 2u);

    eng::sceneManager().loadScene("two");
    steps(2);
    EXPECT_EQ(eng::physics().bodyCount(), 0u);
    EXPECT_EQ(eng::physics().staticCount(), 0u);
}

TEST_F(Bodies, SeveralCollidersOnOneObjectEachSwitchable) {
    ground();
    eng::GameObject* capsule = scene().createObject("goUnit_ENERGY_01_1");
    capsule->transform().setPosition({0, 0.5f, 0});
    body(capsule, 1.0f, eng::kFreezeRotationX | eng::kFreezeRotationZ);
    auto* column = capsule->addComponent<eng::BoxCollider>();
    // The column spans heights 0 to 2 and the base 0 to 0.6, both measured from the object's
    // origin, so the object rests at y 0 and a ray from above meets the column first.
    column->setCenter({0, 1, 0});
    column->setSize({1, 2, 1});
    auto* base = capsule->addComponent<eng::BoxCollider>();
    base->setCenter({0, 0.3f, 0});
    base->setSize({2.2f, 0.6f, 2.2f});
    steps(60);
    EXPECT_NEAR(capsule->transform().position().y, 0.0f, 0.02f);
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::physics().raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
    EXPECT_EQ(hit.collider.get(), column);
    EXPECT_NEAR(hit.point.y, 2.0f, 0.02f);
    column->setEnabled(false);
    steps(1);
    ASSERT_TRUE(eng::physics().raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
    EXPECT_EQ(hit.collider.get(), base);
    EXPECT_NEAR(hit.point.y, 0.6f, 0.02f);
}

TEST_F(Bodies, CollidersOnChildrenAndInactiveObjects) {
    ground();
    eng::GameObject* root = scene().createObject("root");
    root->transform().setPosition({0, 5, 0});
    auto* rb = body(root, 1.0f);
    // The root has no collider of its own; the boxes of its children give the body its shape.
    // Their positions are in world space, which puts the legs one unit below the root.
    box("part", {0, 5, 0}, {1, 1, 1}, root);
    eng::GameObject* legs = box("legs", {0, 4, 0}, {1, 1, 1}, root);
    steps(80);
    // Two stacked boxes of one body: the lower one stands on the ground.
    EXPECT_NEAR(root->transform().position().y, 1.5f, 0.02f);
    // Only the ground counts as static: the child colliders belong to the root's body.
    EXPECT_EQ(eng::physics().staticCount(), 1u);
    legs->setActive(false);
    steps(80);
    // Without the legs the upper box, centred on the root, lands on the ground.
    EXPECT_NEAR(root->transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(legs->getComponent<eng::BoxCollider>()->attachedRigidbody(), rb);
}

}  // namespace
}  // namespace phys_test
