// The aim assist of the player's guns: the enemy in a cone of a few degrees around a gun's aim
// line and within its range is the one a shot goes to, and a shot fired a little off a
// launcher hits it only with the assist on.

#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "AmmoFixture.h"
#include "game/persistence/PlayerSettings.h"
#include "game/units/AimAssist.h"
#include "game/units/MbvVehicle.h"

namespace {

using ih::AimAssist;
using ih::AmmoKind;
using ih::UnitKindDetail;

class Assist : public ammotest::AmmoFixture {
  protected:
    void TearDown() override {
        ih::PlayerSettings::Get().Reset();
        AmmoFixture::TearDown();
    }
    // A point prmDistance away from the origin, prmDegrees to the right of +z.
    static glm::vec3 at(float prmDegrees, float prmDistance) {
        const float a = glm::radians(prmDegrees);
        return {std::sin(a) * prmDistance, 0.0f, std::cos(a) * prmDistance};
    }
};

TEST_F(Assist, TheConeAndTheRangeDecideWhichEnemyIsTaken) {
    struct Case {
        float degrees, distance;
        int race;
        float range;
        bool taken;
    };
    const float edge = AimAssist::kConeDegrees;
    for (const Case& c : {Case{0, 20, 1, 50, true}, Case{edge - 0.5f, 20, 1, 50, true},
                          Case{-(edge - 0.5f), 40, 1, 50, true}, Case{edge + 1, 20, 1, 50, false},
                          Case{-(edge + 1), 20, 1, 50, false}, Case{180, 20, 1, 50, false},
                          // The aim point (the root raised by its aim height) counts for range.
                          Case{0, 49, 1, 50, true}, Case{0, 51, 1, 50, false},
                          Case{0, 120, 1, 150, true}, Case{0, 20, 2, 50, false}}) {
        SCOPED_TRACE(std::to_string(c.degrees) + " deg, " + std::to_string(c.distance) +
                     " away, race " + std::to_string(c.race));
        ih::MbvUnit* u = gen(UnitKindDetail::LAUNCHER_03, c.race, at(c.degrees, c.distance));
        u->ccvTargetYUp = 0.0f;
        const ih::MbvUnit* got = AimAssist::Find_Target({0, 0, 0}, {0, 0, 1}, c.range, 2);
        EXPECT_EQ(got, c.taken ? u : nullptr);
        units().Destroy_Unit(&u->gameObject());
        steps(1);
    }
}

TEST_F(Assist, OfSeveralTheOneNearestTheAimLineIsTakenAndUnitsThatTakeNoDamageAreNot) {
    ih::MbvUnit* wide = gen(UnitKindDetail::LAUNCHER_03, 1, at(4, 10));
    ih::MbvUnit* close = gen(UnitKindDetail::LAUNCHER_03, 1, at(1, 40));
    ih::MbvUnit* service = gen(UnitKindDetail::LAUNCHER_03, 1, at(0, 30));
    service->isDamageable = false;
    for (ih::MbvUnit* u : {wide, close, service}) u->ccvTargetYUp = 0.0f;
    EXPECT_EQ(AimAssist::Find_Target({0, 0, 0}, {0, 0, 1}, 50, 2), close);
    // A forward axis with a slope aims by its heading alone.
    EXPECT_EQ(AimAssist::Find_Target({0, 0, 0}, glm::normalize(glm::vec3(0, 0.6f, 1)), 50, 2),
              close);
}

// The car's laser fired 4 degrees off a launcher 30 away: with the assist the bolt turns to it
// and hits, without it the bolt passes beside it.
TEST_F(Assist, ALaserFiredALittleOffALauncherHitsItOnlyWithTheAssist) {
    useRealResources();
    ground();
    auto* car = genAs<ih::MbvVehicle>(UnitKindDetail::CAR_01, 2, {0, 0.05f, 0});
    ASSERT_NE(car, nullptr);
    car->Set_Focused(true);
    ih::MbvGun* laser = car->GetGun_By_AmmoKind(AmmoKind::LASER_01, 0);
    ASSERT_NE(laser, nullptr);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "assist on" : "assist off");
        ih::PlayerSettings::Get().SetFlag("game.aim_assist", on);
        ih::MbvUnit* launcher = gen(UnitKindDetail::LAUNCHER_03, 1, at(4, 30));
        const int health = launcher->ccvHealth;
        EXPECT_EQ(AimAssist::Find_Target(*laser), on ? launcher : nullptr);
        laser->FireAmmo();
        steps(60);  // 48 units of flight
        EXPECT_EQ(launcher->ccvHealth, on ? health - 5 : health);
        units().Destroy_Unit(&launcher->gameObject());
        steps(1);
    }
}

}  // namespace
