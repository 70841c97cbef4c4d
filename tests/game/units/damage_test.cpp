// Hits, the howitzer blast and destruction: health, the effects by kind, rewards, the player's
// vehicle that stays, everyone aiming at a destroyed unit letting go, and the fight result.

#include <gtest/gtest.h>

#include "AmmoFixture.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/core/AreaEvents.h"
#include "game/rules/Lib_Amounts.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/units/MbvDamageSmoke.h"
#include "game/units/MbvVehicle.h"

namespace {

using ih::AmmoKind;
using ih::EffectType;
using ih::UnitKindDetail;

// Each test spawns units with gen, hands damage to the units core, and reads back health, effects,
// prices and the fight result. Damage goes in at one of two depths: DamageUnit takes an amount
// directly, while Collision_Ammo_To_Unit also decides sides, blast and the end of the projectile.
// In these tests race 2 is the player's side and race 1 the enemy. Units and effects share one
// scene, so loops over several kinds clear up and run a step before the next case.
class Damage : public ammotest::AmmoFixture {
  protected:
    // A projectile waiting at the position (not flying).
    ih::MbvAmmo* shot(int prmKind, int prmRaceId, const glm::vec3& prmPos,
                      const std::string& prmVehicle = "goNobody") {
        return fire(prmKind, prmRaceId, gun(prmPos, {0, 0, 1}, prmVehicle), nullptr, false, false);
    }
    // Returns a reference to the live price of race 2, so a test that compares before and after
    // must copy it first.
    ih::Price& myPrice() { return *race(2).theSouCur_Area; }
};

// The first two cases pass 0 as health and still expect 24 hits and 1 hit, so 0 does not mean an
// empty unit. The third gives 5 health, which one laser hit more than uses up: the excess must
// still count as destroyed.
TEST_F(Damage, HitsNeededToDestroy) {
    struct Case {
        int ammo, model, health, hits;
    };
    for (const Case& c : {Case{AmmoKind::LASER_01, UnitKindDetail::DRONE_03, 0, 24},
                          Case{AmmoKind::MISSILE_03, UnitKindDetail::LAUNCHER_03, 0, 1},
                          Case{AmmoKind::LASER_01, UnitKindDetail::DRONE_03, 5, 1}}) {
        ih::MbvUnit* u = gen(c.model, 1, {0, 0, 0}, 0, c.health, c.health);
        // The id is kept because the lookup after the loop must not go through a unit that has
        // been destroyed.
        const int id = u->ccvUnitId;
        ih::MbvAmmo* a = shot(c.ammo, 2, {0, 1, 0});
        int hits = 0;
        bool destroyed = false;
        // The bound of 100 ends the loop when damage never destroys the unit; the count then fails
        // the comparison instead of hanging the run.
        while (!destroyed && hits < 100) {
            // DamageUnit is called past the collision handling, so one projectile can serve for
            // all the hits of a case.
            destroyed = units().DamageUnit(nullptr, u, a, a->ccvPower);
            ++hits;
        }
        EXPECT_EQ(hits, c.hits) << c.model;
        EXPECT_EQ(units().get_Unit_By_UnitId(id), nullptr);
        steps(1);
    }
}

TEST_F(Damage, OwnSidePassesAndAnEnemyIsHitOnce) {
    ih::MbvUnit* mine = gen(UnitKindDetail::TANK_01, 2, {0, 0, 0});
    ih::MbvUnit* enemy = gen(UnitKindDetail::TANK_01, 1, {20, 0, 0});
    // Both tanks are of the same kind and get no health of their own here, so this one reading
    // serves as the starting health of the enemy too.
    const int h = mine->ccvHealth;
    ih::MbvAmmo* a = shot(AmmoKind::LASER_04, 2, {0, 1, 0}, "goGone");
    // The projectile must survive this call unspent, because the same one is then used on the
    // enemy. Passing through a friend costs neither side anything.
    units().Collision_Ammo_To_Unit(a, &mine->gameObject(), 2);
    EXPECT_EQ(mine->ccvHealth, h);
    EXPECT_FALSE(a->gameObject().isDestroying());
    // The shooter is gone: the hit still counts.
    units().Collision_Ammo_To_Unit(a, &enemy->gameObject(), 2);
    EXPECT_EQ(enemy->ccvHealth, h - 25);
    EXPECT_TRUE(a->gameObject().isDestroying());
}

// The blast takes 400 from 1000, leaving 600. The unit struck directly also stands inside the
// blast, and 600 rather than 200 shows that it is not charged twice. The unit at exactly 12 is
// spared, as is the one of race 2 at distance 1. A health of 1000 keeps the units alive, so the
// amounts can be read.
TEST_F(Damage, HowitzerBlastHitsEachEnemyInRangeOnce) {
    ih::MbvUnit* hit = gen(UnitKindDetail::DRONE_03, 1, {0, 0, 0}, 0, 1000, 1000);
    ih::MbvUnit* near = gen(UnitKindDetail::DRONE_03, 1, {5, 0, 0}, 0, 1000, 1000);
    ih::MbvUnit* far = gen(UnitKindDetail::DRONE_03, 1, {12, 0, 0}, 0, 1000, 1000);
    ih::MbvUnit* mine = gen(UnitKindDetail::DRONE_03, 2, {1, 0, 0}, 0, 1000, 1000);
    ih::MbvAmmo* a = shot(AmmoKind::MISSILE_05, 2, {0, 0, 0});
    units().Collision_Ammo_To_Unit(a, &hit->gameObject(), 2);
    EXPECT_EQ(hit->ccvHealth, 600);
    EXPECT_EQ(near->ccvHealth, 600);
    EXPECT_EQ(far->ccvHealth, 1000);
    EXPECT_EQ(mine->ccvHealth, 1000);
    EXPECT_TRUE(a->gameObject().isDestroying());
}

// The blast reaches every enemy closer than 12 to the impact and no one at 12 or beyond, in
// every direction.
TEST_F(Damage, HowitzerBlastReachesTwelveAllRound) {
    struct Case {
        glm::vec3 pos;
        bool hit;
    };
    // The diagonal cases tell a true distance from a check per axis: (7, 7) is about 9.9 away and
    // is hit, while (9, 9) is about 12.7 away and is spared although both coordinates are below
    // 12.
    const Case cases[] = {
        {{3, 0, 0}, true},     {{0, 0, -6.5f}, true},  {{-8, 0, 0}, true},     {{7, 0, 7}, true},
        {{0, 0, 11.5f}, true}, {{-11.9f, 0, 0}, true}, {{12.5f, 0, 0}, false}, {{0, 0, -14}, false},
        {{9, 0, 9}, false},    {{-30, 0, 0}, false},
    };
    // The projectile needs a unit to strike, so this one stands at the impact point, and the ring
    // of cases is measured from it.
    ih::MbvUnit* target = gen(UnitKindDetail::TANK_01, 1, {0, 0, 0}, 0, 1000, 1000);
    std::vector<ih::MbvUnit*> around;
    for (const Case& c : cases)
        around.push_back(gen(UnitKindDetail::TANK_01, 1, c.pos, 0, 1000, 1000));
    ih::MbvAmmo* a = shot(AmmoKind::MISSILE_05, 2, {0, 0, 0});
    units().Collision_Ammo_To_Unit(a, &target->gameObject(), 2);
    EXPECT_EQ(target->ccvHealth, 600);
    // The units were added in the order of the cases, so one index serves both lists.
    for (size_t i = 0; i < around.size(); ++i) {
        const glm::vec3 p = cases[i].pos;
        EXPECT_EQ(around[i]->ccvHealth, cases[i].hit ? 600 : 1000)
            << "at (" << p.x << ", " << p.z << "), " << glm::length(p) << " from the impact";
    }
}

// Car services and portals stand through every hit and blast; a hive beside them does not.
TEST_F(Damage, CarServicesAndPortalsTakeNoDamage) {
    struct Case {
        int model;
        bool damageable;
    };
    for (const Case& c :
         {Case{UnitKindDetail::CARSERVICE_01, false}, Case{UnitKindDetail::PORTAL_01, false},
          Case{UnitKindDetail::HIVE_01, true}}) {
        ih::MbvUnit* u = gen(c.model, 1, {0, 0, 0}, 0, 300, 300);
        const int id = u->ccvUnitId;
        // LASER_04 takes 25 from a tank in the test above; at that rate twenty hits make 500, well
        // over the 300 health given here. A new projectile is made for each hit, since a hit uses
        // it up.
        for (int i = 0; i < 20; ++i) {
            ih::MbvAmmo* laser = shot(AmmoKind::LASER_04, 2, {0, 1, 0});
            units().Collision_Ammo_To_Unit(laser, &u->gameObject(), 2);
        }
        ih::MbvAmmo* blast = shot(AmmoKind::MISSILE_05, 2, {0, 0, 0});
        // This is the blast of a shot that lands on the ground, with no unit struck, so the
        // protection is checked on that path as well.
        units().HowiterAmmoToGround(blast);
        if (c.damageable) {
            EXPECT_EQ(units().get_Unit_By_UnitId(id), nullptr) << c.model << " stood";
        } else {
            // The lookup has to succeed before u is read on the next line, hence an assertion that
            // stops the test.
            ASSERT_EQ(units().get_Unit_By_UnitId(id), u) << c.model << " was destroyed";
            EXPECT_EQ(u->ccvHealth, 300) << c.model;
            // A unit that takes no damage has to be removed directly, or it would still stand at
            // the origin when the next kind is put there.
            units().Destroy_Unit(&u->gameObject());
        }
        steps(1);
    }
}

TEST_F(Damage, DestructionEffectByKind) {
    struct Case {
        int model, effect;
        bool atAimHeight;
        float scale;
    };
    for (const Case& c :
         {Case{UnitKindDetail::HIVE_01, EffectType::Explosion_Nuke, false, 1},
          Case{UnitKindDetail::LAUNCHER_01, EffectType::Explosion_Nuke, false, 0.3f},
          Case{UnitKindDetail::LAUNCHER_02, EffectType::Explosion_Nuke, false, 0.5f},
          Case{UnitKindDetail::LAUNCHER_04, EffectType::Explosion_Nuke, false, 1},
          Case{UnitKindDetail::DRONE_03, EffectType::Explosion_SmokeSmall, true, 1},
          Case{UnitKindDetail::CAR_01, EffectType::Explosion_SmokeGroundSmall, false, 0.9f}}) {
        ih::MbvUnit* u = gen(c.model, 1, {10, 3, 5});
        // Read before the damage, while the unit is still whole, because the expected height of
        // the effect depends on it.
        const float yUp = u->ccvTargetYUp;
        // Damage equal to the current health is exactly enough to destroy. Neither a shooter nor a
        // projectile is needed for the effect to appear.
        units().DamageUnit(nullptr, u, nullptr, u->ccvHealth);
        const auto ex = explosions();
        ASSERT_EQ(ex.size(), 1u) << c.model;
        EXPECT_EQ(ex[0]->ccvEffectTypeId, c.effect) << c.model;
        // The effect keeps the x and z of the unit but not its height: the unit is asked for at 3,
        // and the effect appears at the aim height for the drone and at 0 for the other kinds.
        EXPECT_EQ(ex[0]->transform().position(), glm::vec3(10, c.atAimHeight ? yUp : 0, 5));
        EXPECT_EQ(ex[0]->transform().localScale(), glm::vec3(c.scale)) << c.model;
        // The effect is removed by hand, since the next case expects to find exactly one.
        ex[0]->gameObject().scene().destroy(&ex[0]->gameObject());
        steps(1);
    }
}

// The blast grows with what the player sees of the unit: half as wide again as its drawn
// meshes, never smaller than the kind's own scale.
TEST_F(Damage, ADestructionsBlastGrowsWithTheUnit) {
    struct Case {
        int model;
        float width;  // of the drawn cube, world units
        float scale;
    };
    // The expected scale is 1.5 times the drawn width divided by the effect's own width, 1.2 or 6
    // here. DRONE_03 gives 3 / 1.2 = 2.5 and HIVE_01 gives 12 / 6 = 2. LAUNCHER_04 would get 3 / 6
    // = 0.5, so its own scale of 1 holds as the lower limit, and the small car likewise keeps 0.9.
    for (const Case& c : {Case{UnitKindDetail::DRONE_03, 2.0f, 1.5f * 2.0f / 1.2f},
                          Case{UnitKindDetail::LAUNCHER_02, 5.0f, 1.5f * 5.0f / 6.0f},
                          Case{UnitKindDetail::HIVE_01, 8.0f, 1.5f * 8.0f / 6.0f},
                          Case{UnitKindDetail::LAUNCHER_04, 2.0f, 1.0f},
                          Case{UnitKindDetail::CAR_01, 0.5f, 0.9f}}) {
        ih::MbvUnit* u = gen(c.model, 1, {10, 0, 5});
        // The mesh hangs on a child of the unit, so the measurement has to look below the unit's
        // own object.
        eng::GameObject* body = u->gameObject().scene().createObject("goBody", &u->gameObject());
        // Depth is half the width, which makes x the larger horizontal side and the one the
        // expected scale is worked out from.
        body->transform().setLocalScale({c.width, 1.0f, c.width * 0.5f});
        body->addComponent<eng::MeshRenderer>()->setMesh(eng::Mesh::cube());
        units().DamageUnit(nullptr, u, nullptr, u->ccvHealth);
        const auto ex = explosions();
        ASSERT_EQ(ex.size(), 1u) << c.model;
        EXPECT_NEAR(ex[0]->transform().localScale().x, c.scale, 1e-4f) << c.model;
        ex[0]->gameObject().scene().destroy(&ex[0]->gameObject());
        steps(1);
    }
}

TEST_F(Damage, RewardOnlyForTheOtherSide) {
    // A copy, not a reference: otherwise both sides of the later comparisons would be the same
    // live price.
    const ih::Price before = myPrice();
    ih::MbvUnit* mine = gen(UnitKindDetail::DRONE_03, 2);
    // Losing a unit of one's own must leave the price untouched. The 1000 is simply more than the
    // drone can have left.
    units().DamageUnit(nullptr, mine, nullptr, 1000);
    EXPECT_EQ(myPrice(), before);
    ih::MbvUnit* enemy = gen(UnitKindDetail::DRONE_03, 1);
    units().DamageUnit(nullptr, enemy, nullptr, 1000);
    const ih::Price earn =
        ih::Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(UnitKindDetail::DRONE_03);
    EXPECT_EQ(myPrice().Area_So1, before.Area_So1 + earn.Area_So1);
    EXPECT_EQ(myPrice().Area_So2, before.Area_So2 + earn.Area_So2);
    EXPECT_EQ(ih::Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(UnitKindDetail::HIVE_01),
              ih::Price());
}

// The last argument of gen makes a unit countable, and a side whose countable count falls to 0 has
// lost. The hive gives the other side a countable unit as well, so only the car's loss can settle
// the result.
TEST_F(Damage, PlayersVehicleStaysAndItsSideLosesTheFight) {
    gen(UnitKindDetail::HIVE_01, 1, {50, 0, 0}, 0, 0, 0, true);
    ih::MbvUnit* car = gen(UnitKindDetail::CAR_01, 2, {0, 0, 0}, 0, 0, 0, true);
    ih::AppCore::thePC_ScnArea->FocusToVehicle(&car->gameObject());
    ASSERT_EQ(race(2).ccvCountableCount, 1);
    // The call reports destruction although the focused car stays registered and in the scene, so
    // a true result does not imply that the unit is gone.
    EXPECT_TRUE(units().DamageUnit(nullptr, car, nullptr, car->ccvHealth));
    EXPECT_EQ(units().get_Unit_By_UnitId(car->ccvUnitId), car);
    EXPECT_FALSE(car->gameObject().isDestroying());
    EXPECT_EQ(race(2).ccvCountableCount, 0);
    EXPECT_EQ(ih::AppCore::thePC_ScnArea->ccvFightResult, ih::FightResult::LOST);
    EXPECT_TRUE(ih::AppCore::thePC_ScnArea->isFightFinishhed);
    // The wreck can still be hit. A second destruction must not be counted, or the count would
    // drop to -1.
    units().DamageUnit(nullptr, car, nullptr, 10);
    EXPECT_EQ(race(2).ccvCountableCount, 0);
}

// With no interface in the area, the hits and the destructions are stated for whoever shows
// them: the damage taken, who fired, and the unit that leaves.
TEST_F(Damage, HitsAndDestructionsArePublished) {
    // Nothing in the test registers this observer: constructing it is enough to receive the
    // events, so it has to exist before the first hit.
    struct Seen : ih::AreaObserver {
        void OnUnitHit(const ih::UnitHit& prmHit) override { hits.push_back(prmHit); }
        void OnUnitDestroyed(ih::MbvUnit& prmUnit) override { gone.push_back(prmUnit.ccvUnitId); }
        std::vector<ih::UnitHit> hits;
        std::vector<int> gone;
    } seen;
    ih::MbvUnit* car = gen(UnitKindDetail::CAR_01, 2, {0, 0, 0}, 0, 0, 0, true);
    ih::AppCore::thePC_ScnArea->FocusToVehicle(&car->gameObject());
    // The player is recognised by the shooter passed in, so this must be the vehicle component of
    // the focused car.
    auto* shooter = car->gameObject().getComponent<ih::MbvVehicle>();
    ih::MbvUnit* drone = gen(UnitKindDetail::DRONE_03, 1, {8, 0, 0}, 0, 30, 30);
    ih::MbvAmmo* a = shot(AmmoKind::LASER_01, 2, {8, 1, 0});
    // The drone has 30 health: the first 20 leaves 10 and returns false, the second goes past 0
    // and returns true. Both are published as hits, and the destruction is an event besides.
    EXPECT_FALSE(units().DamageUnit(shooter, drone, a, 20));
    EXPECT_TRUE(units().DamageUnit(shooter, drone, a, 20));
    units().DamageUnit(nullptr, car, nullptr, 5);
    ASSERT_EQ(seen.hits.size(), 3u);
    const ih::UnitHit& first = seen.hits[0];
    EXPECT_EQ(first.ccvDamage, 20);
    EXPECT_TRUE(first.isByPlayer);
    EXPECT_FALSE(first.isOnPlayer);
    EXPECT_FALSE(first.isDestroyed);
    // The position is that of the projectile, one unit above the drone at (8, 0, 0).
    EXPECT_EQ(first.vecPos, glm::vec3(8, 1, 0));
    EXPECT_TRUE(seen.hits[1].isDestroyed);
    EXPECT_TRUE(seen.hits[2].isOnPlayer);
    EXPECT_FALSE(seen.hits[2].isByPlayer);
    // Only the drone leaves; the player's car stays.
    EXPECT_EQ(seen.gone, std::vector<int>{drone->ccvUnitId});
}

TEST_F(Damage, LastCountableEnemyWinsTheFight) {
    ih::MbvUnit* hive = gen(UnitKindDetail::HIVE_01, 1, {50, 0, 0}, 0, 0, 0, true);
    ih::MbvUnit* car = gen(UnitKindDetail::CAR_01, 2, {0, 0, 0}, 0, 0, 0, true);
    ih::AppCore::thePC_ScnArea->FocusToVehicle(&car->gameObject());
    // One point of health is left, so the fight must still be open; the next single point then
    // ends it at exactly 0.
    units().DamageUnit(nullptr, hive, nullptr, hive->ccvHealth - 1);
    EXPECT_EQ(ih::AppCore::thePC_ScnArea->ccvFightResult, ih::FightResult::NONE);
    units().DamageUnit(nullptr, hive, nullptr, 1);
    EXPECT_EQ(race(1).ccvCountableCount, 0);
    EXPECT_EQ(ih::AppCore::thePC_ScnArea->ccvFightResult, ih::FightResult::WIN);
}

TEST_F(Damage, EveryoneAimingAtADestroyedUnitLetsGo) {
    ih::MbvUnit* target = gen(UnitKindDetail::DRONE_03, 1, {10, 0, 0});
    auto* hunter = dynamic_cast<ih::MbvVehicle*>(gen(UnitKindDetail::TANK_01, 2, {0, 0, 0}));
    ASSERT_NE(hunter, nullptr);
    // Aiming is stored at both ends: the hunter holds the target, and the target holds the
    // hunter's name. The test fills both by hand, because letting go starts from the names.
    hunter->bhpTarget.ccvTargetType = ih::TargetType::OBJECT;
    hunter->bhpTarget.goTarget = &target->gameObject();
    hunter->bhpTarget.scrUnit_Target = target;
    target->lstTargetedNames.push_back(hunter->gameObject().name());
    // A name with no vehicle behind it stands for a hunter that has already gone. It must be
    // skipped and still be cleared from the list.
    target->lstTargetedNames.push_back("goNoSuchVehicle");
    units().DamageUnit(nullptr, target, nullptr, 1000);
    EXPECT_EQ(hunter->bhpTarget.ccvTargetType, ih::TargetType::NONE);
    EXPECT_FALSE(hunter->bhpTarget.goTarget);
    EXPECT_TRUE(target->lstTargetedNames.empty());
}

// The camera rides just behind and above the player's car: the smoke of a damaged car must
// leave the road ahead in view, standing or driving, and be thinner while the damage is milder.
TEST_F(Damage, TheDamagedCarsSmokeLeavesTheRoadAheadInView) {
    if (eng::resources().assetRoot().empty()) GTEST_SKIP() << "needs the generated assets";
    useRealResources();
    ground();
    struct Case {
        int health;
        float speed;  // m/s along the car's front
    };
    std::vector<size_t> puffs;
    float x = 0;
    // Health of 300 out of 3000 is a tenth left, standing and then driving; 900 is three tenths,
    // standing. The order matters, because the puff counts are compared by index at the end.
    for (const Case& c : {Case{300, 0}, Case{300, 15}, Case{900, 0}}) {
        // The cars are set 30 apart and the earlier ones are left in place, so each has its own
        // stretch of ground.
        ih::MbvUnit* car = gen(UnitKindDetail::CAR_01, 2, {x += 30, 0, 0}, 0, c.health, 3000);
        auto* smoke = car->gameObject().addComponent<ih::MbvDamageSmoke>();
        const glm::vec3 forward = car->transform().forward();
        for (int i = 0; i < 150; ++i) {  // 3 s: puffs of every age
            car->transform().setPosition(car->transform().position() +
                                         forward * c.speed * eng::Time::kFixedDeltaTime);
            steps(1);
        }
        ASSERT_TRUE(smoke->isSmoking()) << c.health;
        const eng::ParticleSystem* ps = smoke->emitter();
        // With no particles the loop below would check nothing and the test would pass emptily.
        ASSERT_GT(ps->particleCount(), 0u);
        puffs.push_back(ps->particleCount());
        const glm::vec3 cam = car->transform().transformPoint(ih::MbvCamera_ScnArea::kVehicleMount);
        for (const eng::ParticleSystem::Particle& p : ps->particles()) {
            const glm::vec3 d = p.position - cam;
            // A puff is treated as a ball with half its drawn size as radius, so its edge and not
            // just its centre must stay out of the way.
            const float radius = 0.5f * ps->sizeOf(p);
            const float ahead = glm::dot(d, forward);
            EXPECT_GT(glm::length(d), radius + 0.5f) << "a puff at the lens, speed " << c.speed;
            // Seen from the camera, no puff lies over the middle of the view.
            if (ahead > 0) {
                // Taking away the part of d that lies along the view leaves the sideways distance
                // from the middle line. If that exceeds the radius, the puff does not touch the
                // line.
                EXPECT_GT(glm::length(d - ahead * forward), radius)
                    << "a puff over the road ahead, speed " << c.speed << " at " << p.position.y;
            }
        }
    }
    // Written without division: the milder damage must give fewer than two thirds of the puffs.
    // Against 30 puffs, 19 pass (57 < 60) and 20 do not.
    EXPECT_LT(puffs[2] * 3, puffs[0] * 2) << "milder damage, thinner smoke";
}

}  // namespace
