/*
 * Checks the search for an empty place to put a unit. A search sweeps a box probe at the wished
 * position, then at growing distances around it, until a try is free or the allowed tries run out.
 * A sweep that meets ground counts as free, while one that meets another object is blocked. The
 * fixture lays a tagged floor and the tests add poles, slabs and steps as obstacles. The generator
 * keeps its last hit, its last outcome and its rotation between calls, so a search can depend on
 * the one before. A second fixture checks the look of the marker cubes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/type_precision.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "game/core/MbvObjectGenerator.h"
#include "tests/engine_test.h"
#include "tests/game_test.h"

namespace {

class ObjectGenerator : public ihtest::EngineTest {
  protected:
    // Set in the constructor, so the value is already in place when the base SetUp runs.
    ObjectGenerator() { seed = 7; }
    void SetUp() override {
        EngineTest::SetUp();
        // Captured lines are cleared so that the log test sees just its own. Capture and the
        // stderr level are global to the log, hence TearDown puts both back.
        eng::log::setCapture(true);
        eng::log::clearCaptured();
        eng::log::setStderrLevel(eng::log::Level::Warning);
        eng::GameObject* go = scene().createObject("goObjectGenerator");
        gen = go->addComponent<ih::MbvObjectGenerator>();
        gen->InitComp();
        // The floor as the world builder lays it: top face at height 0, tagged "Ground".
        eng::GameObject* floor = block("goBasement", {0, -0.5f, 0}, {3000, 1, 3000});
        floor->transform().setLocalScale({3000, 1, 3000});
        // Without this tag the floor itself would block the searches, since a hit counts as empty
        // only on an object tagged "Ground".
        floor->setTag("Ground");
    }
    void TearDown() override {
        eng::log::setCapture(false);
        eng::log::setStderrLevel(eng::log::Level::Info);
        EngineTest::TearDown();
    }

    eng::Scene& scene() { return eng::currentScene(); }
    // The box is centred on `pos` and `size` gives full edge lengths, so a block of height h
    // standing on the floor needs y = h / 2.
    eng::GameObject* block(const char* name, const glm::vec3& pos, const glm::vec3& size) {
        eng::GameObject* go = scene().createObject(name);
        go->transform().setPosition(pos);
        go->addComponent<eng::BoxCollider>()->setSize(size);
        return go;
    }
    // A thin pole at the wished position: every probe that reaches it (distance below the
    // probe's half size) is blocked.
    void pole(const glm::vec3& at) { block("pole", at + glm::vec3(0, 5, 0), {0.1f, 10, 0.1f}); }
    static float horizontalDistance(const glm::vec3& a, const glm::vec3& b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    ih::MbvObjectGenerator* gen = nullptr;
};

// A free wished position comes back unchanged, and the hit of the deciding sweep stays readable in
// rycHit.
TEST_F(ObjectGenerator, OpenGroundIsTakenAtTheFirstTry) {
    const glm::vec3 wished(12, 0, -7);
    const ih::ResultObjectGenerator r = gen->Get_EmptyPos_ForUnit(false, 101, 1, wished, 1000);
    EXPECT_TRUE(r.isFounded);
    EXPECT_NEAR(glm::length(r.vecPos - wished), 0.0f, 1e-4f);
    // The sweep met the floor, and the floor counts as empty.
    ASSERT_TRUE(gen->rycHit.gameObject);
    EXPECT_EQ(gen->rycHit.gameObject->name(), "goBasement");
}

// Try 1 is the wished spot and tries 2 to 6 lie at distance 1, where the pole is still inside the
// probe's half size of 1.5. Try 7 is the first at distance 2, which clears it. That is why a limit
// of 6 fails and a limit of 7 succeeds.
TEST_F(ObjectGenerator, AfterTheWishedSpotAndFiveTriesAtOneComesDistanceTwo) {
    const glm::vec3 wished(0, 0, 0);
    pole(wished);
    const ih::ResultObjectGenerator r = gen->Get_EmptyPos(false, wished, 1.5f, 3.0f, 1000);
    ASSERT_TRUE(r.isFounded);
    EXPECT_NEAR(horizontalDistance(r.vecPos, wished), 2.0f, 1e-3f);
    EXPECT_NEAR(r.vecPos.y, wished.y, 1e-4f);
    // Six tries are not enough to leave distance 1.
    const ih::ResultObjectGenerator six = gen->Get_EmptyPos(false, wished, 1.5f, 3.0f, 6);
    EXPECT_FALSE(six.isFounded);
    const ih::ResultObjectGenerator seven = gen->Get_EmptyPos(false, wished, 1.5f, 3.0f, 7);
    EXPECT_TRUE(seven.isFounded);
}

TEST_F(ObjectGenerator, NothingFreeWithinTheTriesIsNotFound) {
    // A slab (not ground) covering everything within 250 units of the wished position.
    block("slab", {0, 1, 0}, {500, 2, 500});
    // The wished point lies on the slab's top face, at height 1 + 1 = 2. If later distances also
    // get five tries, 1000 tries reach about 200 units, still within the slab's 250.
    const ih::ResultObjectGenerator r = gen->Get_EmptyPos_ForUnit(false, 101, 1, {5, 2, 5}, 1000);
    EXPECT_FALSE(r.isFounded);
    EXPECT_FALSE(gen->isEmptyFounded);
}

// The second search must not begin at the same angle as the first, or two units wished at one
// blocked point would be given the same place. Both results keep distance 2 and differ just in
// direction.
TEST_F(ObjectGenerator, TwoSearchesAtTheSameBlockedPointTurnDifferently) {
    const glm::vec3 wished(30, 0, 30);
    pole(wished);
    const ih::ResultObjectGenerator a = gen->Get_EmptyPos(false, wished, 1.5f, 3.0f, 1000);
    const ih::ResultObjectGenerator b = gen->Get_EmptyPos(false, wished, 1.5f, 3.0f, 1000);
    ASSERT_TRUE(a.isFounded && b.isFounded);
    EXPECT_NEAR(horizontalDistance(a.vecPos, wished), 2.0f, 1e-3f);
    EXPECT_NEAR(horizontalDistance(b.vecPos, wished), 2.0f, 1e-3f);
    EXPECT_GT(glm::length(a.vecPos - b.vecPos), 0.1f);
}

TEST_F(ObjectGenerator, OnlyAGroundTagMakesAHitEmpty) {
    struct Case {
        const char* tag;
        bool emptyAtFirstTry;
    };
    for (const Case c : {Case{"Ground", true}, Case{"Untagged", false}, Case{"Wall", false}}) {
        eng::GameObject* step = block("step", {50, 0.5f, 50}, {1, 1, 1});
        step->setTag(c.tag);
        // The probe's underside starts at 4.51 - 1.5 = 3.01, and a sweep of 3.0 down ends at 0.01.
        // It therefore meets the step's top at height 1 but stops short of the floor, so the
        // step's tag alone decides.
        EXPECT_EQ(gen->Is_Empty_Pos({50, 4.51f, 50}, 1.5f, 3.0f), c.emptyAtFirstTry) << c.tag;
        const ih::ResultObjectGenerator r = gen->Get_EmptyPos(false, {50, 0, 50}, 1.5f, 3.0f, 1000);
        // Exact comparison with zero works because a wished position that is accepted is returned
        // untouched, while a blocked one moves the result to another distance.
        EXPECT_EQ(horizontalDistance(r.vecPos, {50, 0, 50}) == 0.0f, c.emptyAtFirstTry) << c.tag;
        // Removed at once, so the next case's step does not share its place with this one.
        scene().destroyImmediate(step);
    }
}

TEST_F(ObjectGenerator, ObjectsCreatedJustBeforeASearchBlockIt) {
    const glm::vec3 wished(-20, 0, 4);
    // With a single try the outcome speaks for the wished spot alone; more tries would let the
    // search step aside and succeed even when it is blocked.
    ASSERT_TRUE(gen->Get_EmptyPos(false, wished, 1.5f, 3.0f, 1).isFounded);
    block("unit", wished + glm::vec3(0, 0.7f, 0), {1.2f, 1.4f, 1.2f});  // no step in between
    EXPECT_FALSE(gen->Get_EmptyPos(false, wished, 1.5f, 3.0f, 1).isFounded);
}

TEST_F(ObjectGenerator, LogsTheSearchWhenAsked) {
    gen->Get_EmptyPos_ForUnit(true, 101, 1, {1.25f, 0, -3}, 1);
    std::vector<std::string> lines;
    for (const auto& l : eng::log::captured()) lines.push_back(l);
    auto has = [&](const std::string& text) {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("=============== ============== ========================"));
    // 1.25 lies exactly between 1.2 and 1.3, so either rounding to one decimal is accepted.
    EXPECT_TRUE(has("Get_EmptyPos_ForUnit START prmUnitKindDetail: 101 prmPos: (1.2, 0.0, -3.0)") ||
                has("Get_EmptyPos_ForUnit START prmUnitKindDetail: 101 prmPos: (1.3, 0.0, -3.0)"));
    // The logged size is the full edge of the probe, twice the half extent of 1.5 logged below.
    EXPECT_TRUE(has("Get_EmptyPos_ForUnit v1 colMain.size: (3.00, 3.00, 3.00)"));
    EXPECT_TRUE(has("---- ---- ---- ----"));
    EXPECT_TRUE(has(" prmHalfExtent: 1.5 prmMaxDistance: 3.0"));
    eng::log::clearCaptured();
    gen->Get_EmptyPos_ForUnit(false, 101, 1, {0, 0, 0}, 1);
    EXPECT_TRUE(eng::log::captured().empty());
}

TEST_F(ObjectGenerator, BuildsItsProbeAndHiddenMarkers) {
    eng::GameObject& g = gen->gameObject();
    ASSERT_NE(g.findChild("goPointer"), nullptr);
    EXPECT_NE(g.findChild("goPointer/cbPointer"), nullptr);
    for (const char* name : {"cbPoint", "cbPaint_HalfExtent", "cbPaint_MaxDistance"}) {
        eng::GameObject* cube = g.findChild(name);
        ASSERT_NE(cube, nullptr) << name;
        EXPECT_FALSE(cube->activeSelf()) << name;
    }
    gen->InitComp();  // a second call builds nothing more
    // The four children are goPointer and the three cubes named above; cbPointer hangs below
    // goPointer and is not counted. SetUp already made the first InitComp call.
    EXPECT_EQ(g.childCount(), 4u);
}

TEST_F(ObjectGenerator, TestModeSearchesAtItsOwnPositionEachFrame) {
    pole({8, 0, 8});
    gen->isTestEnable = true;
    gen->transform().setPosition({8, 0, 8});
    gen->update();
    EXPECT_TRUE(gen->isEmptyFounded);
    // The test probe has half size 2, so the pole still blocks distance 2.
    EXPECT_NEAR(horizontalDistance(gen->cbPoint->transform().position(), {8, 0, 8}), 3.0f, 1e-3f);
    // Switched off, it no longer searches.
    gen->isTestEnable = false;
    // A search turns the generator, so an unchanged rotation after update shows that none ran.
    const glm::quat turned = gen->transform().rotation();
    gen->update();
    EXPECT_EQ(gen->transform().rotation(), turned);
}

// The four marker cubes: a cube each, without a collider (the sweeps never meet them), hidden
// unless asked for; the probe box translucent green and the column translucent blue, each on a
// 30 x 30 fading texture with the sprite shader.
class ObjectGeneratorMarkers : public ihtest::GameTest {};

// This fixture does not build a generator, so the test creates one and calls InitComp before
// reading the cubes.
TEST_F(ObjectGeneratorMarkers, FourCubesAndTheTwoPaintCubesColoured) {
    eng::GameObject* go = eng::currentScene().createObject("goObjectGenerator");
    auto* gen = go->addComponent<ih::MbvObjectGenerator>();
    gen->InitComp();
    struct Case {
        eng::GameObject* cube;
        std::optional<glm::u8vec4> fade;  // the texel of the fading texture, if any
    };
    const Case cases[] = {
        {gen->cbPointer.get(), std::nullopt},
        {gen->cbPoint.get(), std::nullopt},
        {gen->cbPaint_HalfExtent.get(), glm::u8vec4(0, 255, 0, 77)},
        {gen->cbPaint_MaxDistance.get(), glm::u8vec4(0, 0, 255, 77)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.cube, nullptr);
        SCOPED_TRACE(c.cube->name());
        EXPECT_FALSE(c.cube->activeSelf()) << "hidden unless the pointers are shown";
        EXPECT_EQ(c.cube->getComponent<eng::Collider>(), nullptr);
        auto* r = c.cube->getComponent<eng::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->mesh(), eng::Mesh::cube());
        eng::Material* m = r->material();
        ASSERT_NE(m, nullptr);
        // The two plain cubes must have no texture, and the texture checks below would dereference
        // null for them.
        if (!c.fade) {
            EXPECT_EQ(m->mainTexture(), nullptr);
            continue;
        }
        ASSERT_NE(m->mainTexture(), nullptr);
        EXPECT_EQ(m->mainTexture()->name(), "mtFade");
        EXPECT_EQ(m->mainTexture()->width(), 30);
        EXPECT_EQ(m->mainTexture()->height(), 30);
        EXPECT_EQ(m->shader(), eng::shaders::kSprite);
        const auto& px = m->mainTexture()->pixels();
        // The first texel takes four bytes, so the size is asserted before they are read. Alpha 77
        // of 255 is about 30 percent opacity.
        ASSERT_GE(px.size(), 4u);
        EXPECT_EQ(glm::u8vec4(px[0], px[1], px[2], px[3]), *c.fade);
    }
}

}  // namespace
