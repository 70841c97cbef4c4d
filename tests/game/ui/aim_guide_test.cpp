// The aim guide in a running district: a faint line ahead of the car as far as the laser
// reaches; an enemy in the aim assist's cone turns it orange, runs it to that enemy and rings
// it; without a car that can fire it is hidden.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/line_renderer.h"
#include "game/persistence/PlayerSettings.h"
#include "game/ui/MbvAimGuide.h"
#include "game/units/AimAssist.h"
#include "game/units/MbvGun.h"
#include "game/units/PrsCore_Units.h"
#include "tests/game/ui/GameFixture.h"

namespace gametest {
namespace {

class AimGuide : public GameFixture {
  protected:
    void TearDown() override {
        ih::PlayerSettings::Get().Reset();
        GameFixture::TearDown();
    }
    static ih::MbvAimGuide* guide() {
        eng::GameObject* go = eng::currentScene().find("goAimGuide");
        return go ? go->getComponent<ih::MbvAimGuide>() : nullptr;
    }
    // A point along the car's heading, prmAhead in front and prmSide to its right.
    static glm::vec3 fromCar(float prmAhead, float prmSide) {
        const eng::Transform& t = car()->transform();
        return t.position() + t.forward() * prmAhead + t.right() * prmSide;
    }
};

TEST_F(AimGuide, ALineAheadTurnsToAnEnemyInTheConeAndHidesWithoutACar) {
    open(1);
    ih::MbvAimGuide* g = guide();
    ASSERT_NE(g, nullptr);
    run(0.1f);
    ASSERT_TRUE(g->IsShown());
    eng::LineRenderer* line = g->lrAim.get();
    ASSERT_EQ(line->positions.size(), 2u);
    EXPECT_NEAR(glm::distance(line->positions[0], line->positions[1]), 50.0f, 0.01f)
        << "as far as the laser reaches";
    EXPECT_EQ(g->Get_MarkedUnit(), nullptr);
    EXPECT_FALSE(g->lrRing->gameObject().activeSelf());

    // An enemy 1.5 to the side 25 ahead lies in the cone: marked, the line runs to it.
    ih::MbvUnit* enemy = ih::AppCore::thePC_Units->Gen_Unit(
        ih::UnitKindDetail::LAUNCHER_03, 1, false, fromCar(25, 1.5f), glm::quat(1, 0, 0, 0), 0, 0,
        0, false, false);
    ASSERT_NE(enemy, nullptr);
    run(0.1f);
    EXPECT_EQ(g->Get_MarkedUnit(), enemy);
    EXPECT_TRUE(g->lrRing->gameObject().activeSelf());
    EXPECT_NEAR(glm::distance(line->positions[1], ih::AimAssist::AimPoint(*enemy)), 0.0f, 1e-3f);
    EXPECT_GT(line->endColor.a, 0.5f);

    // With the assist off the guide still shows where the guns point, and marks nothing.
    ih::PlayerSettings::Get().SetFlag("game.aim_assist", false);
    run(0.1f);
    EXPECT_TRUE(g->IsShown());
    EXPECT_EQ(g->Get_MarkedUnit(), nullptr);
    EXPECT_FALSE(g->lrRing->gameObject().activeSelf());

    // A wreck fires nothing: no guide.
    car()->ccvHealth = 0;
    run(0.1f);
    EXPECT_FALSE(g->IsShown());
}

}  // namespace
}  // namespace gametest
