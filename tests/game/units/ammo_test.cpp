// Projectiles: kind values, range, the guided missile's speed ramp and steering window, the
// ground rule, trails outliving their projectile, and flights through the physics into units
// and walls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AmmoFixture.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/rules/Lib_Amounts.h"
#include "game/world/MbvWall.h"

namespace {

using ih::AmmoKind;
using ih::UnitKindDetail;

class Ammo : public ammotest::AmmoFixture {};

// The range is looked up without firing anything. A focused shooter gets a range that depends on
// the kind, while an unfocused one gets 200 for both the laser and the missile tried here, so
// MISSILE_02 is expected to give 150 or 200 depending on who fires.
TEST_F(Ammo, RangeByKindAndWhoFires) {
    struct Case {
        int kind;
        bool focused;
        float want;
    };
    for (const Case& c :
         {Case{AmmoKind::LASER_01, true, 50}, Case{AmmoKind::MISSILE_01, true, 55},
          Case{AmmoKind::MISSILE_02, true, 150}, Case{AmmoKind::MISSILE_03, true, 50},
          Case{AmmoKind::LASER_01, false, 200}, Case{AmmoKind::MISSILE_02, false, 200}})
        EXPECT_EQ(ih::PrsCore_Ammos::getDistanceMax(c.kind, c.focused), c.want) << c.kind;
}

TEST_F(Ammo, GenAmmoFillsTheProjectileFromItsKindAndGun) {
    // The drone never gets hit here. It supplies the target name and aim height that the new
    // projectile has to take over.
    ih::MbvUnit* drone = gen(UnitKindDetail::DRONE_03, 1, {0, 0, 30});
    eng::GameObject* g = gun({0, 1, 0}, {0, 0, 1}, "goVehicle_7");
    ih::MbvAmmo* a = fire(AmmoKind::LASER_05, 2, g, &drone->gameObject());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject().name(), "goAmmo_1");
    EXPECT_EQ(a->gameObject().parent(), area->genoAmmos.get());
    EXPECT_EQ(a->strParentVehicleName, "goVehicle_7");
    EXPECT_EQ(a->strParentName, "goGun_Test");
    EXPECT_EQ(a->strTargetName, drone->gameObject().name());
    EXPECT_FLOAT_EQ(a->ccvTargetYUp, drone->ccvTargetYUp);
    EXPECT_EQ(a->ccvTargetType, ih::TargetType::OBJECT);
    EXPECT_EQ(a->ccvPower, 40);
    EXPECT_EQ(a->ccvAmmoTypeId, ih::AmmoType::LASER);
    EXPECT_FLOAT_EQ(a->spdMove_Tar, 0.8f);
    EXPECT_FALSE(a->isGuided);
    EXPECT_EQ(a->ccvSoundType, ih::SoundType::AMMO_LASER_03);
    EXPECT_EQ(a->transform().localScale(), glm::vec3(3.0f));
    EXPECT_TRUE(a->isFired);
    EXPECT_FLOAT_EQ(a->ccvGuideDisConditionMax, 6.5f);
    // A placed missile waits with the wider, slower steering window.
    ih::MbvAmmo* placed = fire(AmmoKind::MISSILE_03, 2, g, nullptr, false, false);
    // The number in the name counts on across kinds, and a placed projectile uses one up just as a
    // fired one does.
    EXPECT_EQ(placed->gameObject().name(), "goAmmo_2");
    EXPECT_FALSE(placed->isFired);
    EXPECT_TRUE(placed->isHowitzer);
    EXPECT_FLOAT_EQ(placed->ccvGuideDisConditionMin, 0.5f);
    EXPECT_FLOAT_EQ(placed->ccvGuideDisConditionMax, 20.0f);
    EXPECT_FLOAT_EQ(placed->spdRotate1, 0.25f);
    // Resetting restarts the count, so the next projectile has id 1 again although two were made
    // before it.
    ammos().ResetComp(ih::SceneType::AREA);
    EXPECT_EQ(fire(AmmoKind::LASER_01, 2, g)->ccvAmmoId, 1);
}

TEST_F(Ammo, LaserIsRemovedBeyondItsRange) {
    struct Case {
        bool focused;
        float range;
    };
    for (const Case& c : {Case{false, 200}, Case{true, 50}}) {
        // Fired level from a height of 50, so the rule that ends a laser below the ground cannot
        // be what removes it.
        eng::GameObject* g = gun({0, 50, 0}, {1, 0, 0});
        // The weak handle turns null once the projectile is destroyed, which lets the loop below
        // test it after each step without touching freed memory.
        eng::Weak<ih::MbvAmmo> a = fire(AmmoKind::LASER_02, 2, g, nullptr, c.focused);
        float last = 0;
        for (int i = 0; i < 400 && a && !a->gameObject().isDestroying(); ++i) {
            steps(1);
            // The step just run may have removed the laser, so it is tested again before it is
            // read. What stays in last is the distance at the final step it survived.
            if (a) last = a->ccvDistanceFromStart;
        }
        // Gone at the first step that carried it past its range.
        EXPECT_FALSE(a);
        // Together the two checks pin the removal to a single step. At 0.8 per step and a range of
        // 50, the 62nd step ends at 49.6 and the next would reach 50.4, so last must be 49.6.
        EXPECT_LE(last, c.range);
        EXPECT_GT(last + 0.8f, c.range);
    }
}

TEST_F(Ammo, GuidedMissileRampsUpAndSteersOnlyInItsWindow) {
    eng::GameObject* target = scene().createObject("goTarget");
    target->transform().setPosition({15, 5, 15});
    ih::MbvAmmo* a = fire(AmmoKind::MISSILE_02, 2, gun({0, 5, 0}, {0, 0, 1}));
    // The missile was fired without a target and gets one here, 45 degrees off its heading, so
    // steering has a clear turn to make. With no aim height added, the aim point is level with the
    // missile.
    a->Target_To_Object(target, nullptr);
    a->ccvTargetYUp = 0;
    EXPECT_EQ(a->spdMove_Cur, 0.0f);
    std::vector<float> speeds;
    bool turnedInWindow = false;
    // The missile is held by a plain pointer that is read after each step, so the loop ends at
    // 190, before the unfocused range of 200 could remove it. One more full step from just under
    // 190 reaches at most about 194.
    for (int i = 0; i < 300 && a->ccvDistanceFromStart < 190; ++i) {
        const glm::quat before = a->transform().rotation();
        const glm::vec3 p0 = a->transform().position();
        steps(1);
        // Speed is measured from the distance really covered, not from the missile's own speed
        // field. Steps without movement are left out, so the first entry is the first real move.
        const float moved = glm::length(a->transform().position() - p0);
        if (moved > 0) speeds.push_back(moved);
        // Two rotations are equal when the absolute dot product of their quaternions is 1; the
        // absolute value is needed because q and -q are the same rotation. The threshold lets
        // turns of under about half a degree in a step count as none.
        const bool turned = std::abs(glm::dot(before, a->transform().rotation())) < 0.99999f;
        const float d = a->ccvDistanceFromStart;
        if (d <= 1.0f || d >= 6.5f) {
            EXPECT_FALSE(turned) << "steered at " << d;
        }
        if (turned) turnedInWindow = true;
    }
    ASSERT_GT(speeds.size(), 2u);
    // The first move is just 0.004 units, about a thousandth of the full 3.8, which shows that the
    // ramp starts from rest.
    EXPECT_NEAR(speeds[0], 0.2f * 0.02f, 1e-5f);
    // Faster every step until the full speed (the last increase may pass it), then exactly it.
    size_t i = 1;
    // The loop stops with i one past the first speed of at least 3.8. For speeds of 3.7, 3.9, 3.8
    // it stops at the last one, so the overshoot of 3.9 is accepted as part of the ramp.
    while (i < speeds.size() && speeds[i - 1] < 3.8f) {
        EXPECT_GT(speeds[i], speeds[i - 1]);
        ++i;
    }
    // At least one step must follow the ramp, or the constant speed check below would run over
    // nothing and pass.
    ASSERT_LT(i, speeds.size());
    for (; i < speeds.size(); ++i) EXPECT_NEAR(speeds[i], 3.8f, 1e-4f);
    const bool reachedFull = std::abs(speeds.back() - 3.8f) < 1e-4f;
    EXPECT_TRUE(reachedFull);
    EXPECT_TRUE(turnedInWindow);
    EXPECT_FLOAT_EQ(a->getSpdMove(), 3.8f);
}

TEST_F(Ammo, BelowTheGroundHowitzerExplodesAndLaserVanishes) {
    // An enemy 3 units from the point where both shots go down. Its health tells whether a blast
    // took place.
    ih::MbvUnit* drone = gen(UnitKindDetail::LAUNCHER_03, 1, {3, 0, 0});
    const int health = drone->ccvHealth;
    // No floor is laid in this test, so the end has to come from the projectile's height and not
    // from a collision.
    eng::Weak<ih::MbvAmmo> laser = fire(AmmoKind::LASER_01, 2, gun({0, 0.1f, 0}, {0, -1, 0}));
    steps(2);
    EXPECT_TRUE(!laser || laser->gameObject().isDestroying());
    EXPECT_TRUE(explosions().empty());
    EXPECT_EQ(drone->ccvHealth, health);

    // The start is a mere 0.002 up, so that even the small first moves of a missile gaining speed
    // take it below zero within three steps.
    eng::Weak<ih::MbvAmmo> howitzer =
        fire(AmmoKind::MISSILE_04, 2, gun({0, 0.002f, 0}, {0, -1, 0}));
    steps(3);
    EXPECT_TRUE(!howitzer || howitzer->gameObject().isDestroying());
    const auto ex = explosions();
    ASSERT_FALSE(ex.empty());
    EXPECT_EQ(ex[0]->ccvEffectTypeId, ih::EffectType::Explosion_Nuke);
    EXPECT_EQ(ex[0]->transform().localScale(), glm::vec3(1.2f));
    EXPECT_EQ(drone->ccvHealth, health - 300);
}

// A shell's trigger touches the floor before its centre goes below it; landing is the shell's
// end all the same: the blast of its kind damages the enemies around it (the launchers' shells
// at the player's car as the car's at the enemy), and a missile that is no shell does not.
TEST_F(Ammo, ShellLandingOnTheGroundBlastsTheUnitsAroundIt) {
    useRealResources();
    ground();
    struct Case {
        int kind, shooterRace, victimRace;
        bool blast;
    };
    for (const Case& c :
         {Case{AmmoKind::MISSILE_04, 2, 1, true}, Case{AmmoKind::MISSILE_05, 2, 1, true},
          Case{AmmoKind::MISSILE_03, 1, 2, true}, Case{AmmoKind::MISSILE_01, 2, 1, false}}) {
        const int health = 5000;  // no shell destroys them
        // The shot leaves at height 1 and goes down at 45 degrees, so it lands near z = 1. The two
        // victims then stand roughly 8 and 15 units from the blast, one on each side of its reach.
        ih::MbvUnit* near =
            gen(UnitKindDetail::LAUNCHER_03, c.victimRace, {0, 0, 9}, 0, health, health);
        ih::MbvUnit* far =
            gen(UnitKindDetail::LAUNCHER_03, c.victimRace, {0, 0, 16}, 0, health, health);
        // Well inside the reach of the blast, so unchanged health here can come from its side
        // alone and not from distance.
        ih::MbvUnit* own =
            gen(UnitKindDetail::LAUNCHER_03, c.shooterRace, {3, 0, 3}, 0, health, health);
        eng::Weak<ih::MbvAmmo> a =
            fire(c.kind, c.shooterRace, gun({0, 1, 0}, glm::normalize(glm::vec3(0, -1, 1))));
        ASSERT_TRUE(a);
        // Both speeds are set, since with the target speed left alone the missile would accelerate
        // again. At 0.1 per step it sinks about 0.07, so it meets the floor within some 14 of the
        // 40 steps.
        a->spdMove_Cur = a->spdMove_Tar = 0.1f;  // slow, so that the trigger meets the floor
        float lowest = 1.0f;
        for (int i = 0; i < 40 && a && !a->gameObject().isDestroying(); ++i) {
            steps(1);
            if (a) lowest = std::min(lowest, a->transform().position().y);
        }
        ASSERT_TRUE(!a || a->gameObject().isDestroying()) << c.kind;
        EXPECT_GT(lowest, 0.0f) << c.kind << ": ended on the trigger, above the floor";
        const std::vector<ih::MbvExplosion*> fx = explosions();
        const bool nuke = std::any_of(fx.begin(), fx.end(), [](const ih::MbvExplosion* e) {
            return e->ccvEffectTypeId == ih::EffectType::Explosion_Nuke;
        });
        EXPECT_EQ(nuke, c.blast) << c.kind;
        // The expected damage is the full power of the kind, so a victim 8 units away must lose as
        // much as a direct amount from the table, with no falloff.
        const int power = ih::Lib_Amounts::Get_Power_By_AmmoKind(c.kind);
        EXPECT_EQ(near->ccvHealth, c.blast ? health - power : health) << c.kind;
        EXPECT_EQ(far->ccvHealth, health) << c.kind << ": beyond the blast";
        EXPECT_EQ(own->ccvHealth, health) << c.kind << ": the shooter's side";
        // Leftovers would spoil the next case: a blast still in the scene would be found by
        // explosions() and make the plain missile seem to have caused one. The step after the loop
        // carries out the removals.
        for (ih::MbvExplosion* e : fx) scene().destroy(&e->gameObject());
        for (ih::MbvUnit* u : {near, far, own}) units().Destroy_Unit(&u->gameObject());
        steps(1);
    }
}

TEST_F(Ammo, TrailOutlivesItsProjectileByMoreThanFiveSeconds) {
    setSecond(10);
    ih::MbvAmmo* a = fire(AmmoKind::MISSILE_01, 2, gun({0, 5, 0}, {0, 0, 1}));
    if (!a->scrAmmoEffect) {  // a stand-in: give it the resource's trail group
        eng::GameObject* group = scene().createObject("goAmmoEffects", &a->gameObject());
        scene().createObject("goAmmoEffect", group)->addComponent<ih::MbvAmmoEffect>();
        // Links the trail group to the projectile, which is what sets scrAmmoEffect and
        // goAmmoEffects as read below.
        ammos().FillAmmoEffectObjects(a, true);
    }
    ih::MbvAmmoEffect* trail = a->scrAmmoEffect.get();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->ccvAmmoId, a->ccvAmmoId);
    // Kept before the projectile is destroyed, because the group has to be followed after its
    // owner is gone.
    eng::GameObject* group = a->goAmmoEffects.get();
    ammos().Destroy_Ammo(a);
    ammos().Destroy_Ammo(a);  // twice in one step: one entry
    EXPECT_EQ(ammos().dictAmmoEffects.size(), 1u);
    // The group is moved to another parent during the call itself. Left under the projectile, it
    // would be destroyed along with it at the next step.
    EXPECT_EQ(group->parent(), area->genoEffects.get());
    EXPECT_FALSE(trail->ps.isLooping);
    steps(1);
    EXPECT_NE(trail->gameObject().parent(), nullptr);  // the trail survives its projectile
    // The projectile ended at second 10. At 15 exactly five seconds have passed and the trail is
    // still kept; at 16 it is six, and the timer removes it.
    for (int64_t s : {11, 15}) {
        setSecond(s);
        ammos().timerCheck_OneSec();
        EXPECT_EQ(ammos().dictAmmoEffects.size(), 1u) << s;
    }
    setSecond(16);
    ammos().timerCheck_OneSec();
    EXPECT_TRUE(ammos().dictAmmoEffects.empty());
    // No step has run since the timer check, so the group is marked for destruction but can still
    // be read.
    EXPECT_TRUE(group->isDestroying());
}

TEST_F(Ammo, ShotThroughThePhysicsHitsTheEnemyAndPassesItsOwnVehicle) {
    useRealResources();
    ground();
    ih::MbvUnit* shooter = gen(UnitKindDetail::DRONE_03, 2, {0, 0, 0});
    ih::MbvUnit* enemy = gen(UnitKindDetail::DRONE_03, 1, {0, 0, 8});
    // Without colliders the bolt could hit neither unit, and the check that the shooter is
    // unharmed would prove nothing.
    ASSERT_FALSE(enemy->lstColliders.empty());
    const int health = enemy->ccvHealth;
    // The gun sits within the shooter and names it as its vehicle. That name is what the
    // projectile keeps in strParentVehicleName, so its own side can be told from a target.
    eng::GameObject* g = gun({0, 0.6f, 0}, {0, 0, 1}, shooter->gameObject().name());
    eng::Weak<ih::MbvAmmo> a = fire(AmmoKind::LASER_03, 2, g, &enemy->gameObject());
    const int shooterHealth = shooter->ccvHealth;
    for (int i = 0; i < 30 && a; ++i) steps(1);
    EXPECT_FALSE(a);
    // Exactly one hit's worth of damage: a bolt that struck several colliders of the drone and
    // counted each would take more than 15.
    EXPECT_EQ(enemy->ccvHealth, health - 15);
    EXPECT_EQ(shooter->ccvHealth, shooterHealth);
}

TEST_F(Ammo, FastMissileCannotPassAThinWall) {
    useRealResources();
    eng::GameObject* wall = scene().createObject("goWall1");
    wall->transform().setPosition({0, 1, 10});
    wall->addComponent<ih::MbvWall>();
    wall->addComponent<eng::BoxCollider>()->setSize({10, 4, 0.05f});
    eng::Weak<ih::MbvAmmo> a = fire(AmmoKind::MISSILE_01, 2, gun({0, 1, 0}, {0, 0, 1}));
    // Moving 3.8 at a time from z = 0, the missile would stand at 7.6 and then at 11.4, touching
    // the wall at neither place. The hit can be found only by checking the path between the two.
    a->spdMove_Cur = 3.8f;  // at full speed: 3.8 per step against a wall 0.05 thick
    bool ended = false;
    for (int i = 0; i < 20 && !ended; ++i) {
        steps(1);
        ended = !a || a->gameObject().isDestroying();
        if (!ended) {
            EXPECT_LT(a->transform().position().z, 10.0f);
        }
    }
    ASSERT_TRUE(ended);
    const std::vector<ih::MbvExplosion*> fx = explosions();
    ASSERT_EQ(fx.size(), 1u);
    // The blast belongs at the wall, not at the 7.6 or 11.4 where a step of the missile would
    // begin or end.
    EXPECT_NEAR(fx[0]->transform().position().z, 10.0f, 0.1f);
}

}  // namespace

namespace {

// These tests look at the effects attached to projectiles and explosions. Those that depend on
// generated assets skip themselves when no asset folder is set.
class AmmoResources : public ammotest::AmmoFixture {};

TEST_F(AmmoResources, ProjectileResourceCarriesItsTriggerAndTrail) {
    if (eng::resources().assetRoot().empty()) GTEST_SKIP() << "no asset folder in this build";
    useRealResources();
    // The last argument leaves the missile unlaunched, so its trail can be seen paused before
    // StartFire sets it playing.
    ih::MbvAmmo* a =
        fire(ih::AmmoKind::MISSILE_02, 2, gun({0, 5, 0}, {0, 0, 1}), nullptr, false, false);
    ASSERT_NE(a, nullptr);
    const auto* box = a->gameObject().getComponent<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    ASSERT_TRUE(a->scrAmmoEffect);
    EXPECT_EQ(a->scrAmmoEffect->ccvAmmoId, a->ccvAmmoId);
    EXPECT_EQ(a->goAmmoEffects->name(), "goAmmoEffects");
    // Not launched yet: the trail waits.
    EXPECT_TRUE(a->scrAmmoEffect->ps.isPaused);
    a->StartFire();
    EXPECT_TRUE(a->scrAmmoEffect->ps.isPlaying);
}

TEST_F(AmmoResources, ExplosionEffectGoesAfterItsTime) {
    eng::GameObject* parent = scene().createObject("goParent");
    eng::Weak<eng::GameObject> fx =
        ih::AppCore::thePC_Explosion->Gen_Explosion(ih::EffectType::Explosion_Standard, {1, 2, 3},
                                                    glm::quat(1, 0, 0, 0), glm::vec3(0.5f), parent);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->parent(), parent);
    EXPECT_EQ(fx->transform().position(), glm::vec3(1, 2, 3));
    const float life =
        ih::PrsCore_Explosion::Get_LifeTime_By_EffectType(ih::EffectType::Explosion_Standard);
    // Lifetime in fixed steps. The effect is checked five steps before and five after that point,
    // which absorbs rounding: a lifetime of 100 steps would be looked at after 95 and after 105.
    const int lifeSteps = static_cast<int>(life / eng::Time::kFixedDeltaTime);
    steps(lifeSteps - 5);
    EXPECT_TRUE(fx);
    steps(10);
    EXPECT_FALSE(fx);
}

TEST_F(AmmoResources, ExplosionIsRemovedOnceItsParticlesHavePlayed) {
    if (eng::resources().assetRoot().empty()) GTEST_SKIP() << "no asset folder in this build";
    useRealResources();
    eng::Weak<eng::GameObject> fx = ih::AppCore::thePC_Explosion->Gen_Explosion(
        ih::EffectType::Explosion_Standard, {0, 1, 0}, glm::quat(1, 0, 0, 0), glm::vec3(1.0f),
        nullptr);
    ASSERT_TRUE(fx);
    std::vector<eng::ParticleSystem*> emitters;
    fx->getComponentsInChildren(emitters);
    ASSERT_FALSE(emitters.empty());
    // The emitters need a step to run before they hold any particles.
    steps(1);
    EXPECT_GT(emitters.front()->particleCount(), 0u);
    const float cap =
        ih::PrsCore_Explosion::Get_LifeTime_By_EffectType(ih::EffectType::Explosion_Standard);
    // The bound of 1000 steps ends the loop if the effect never goes. The time check afterwards
    // leaves a margin of 0.1 s, five steps, so a removal by the time limit itself would fail it.
    int n = 0;
    while (fx && n < 1000) {
        steps(1);
        ++n;
    }
    EXPECT_FALSE(fx);
    // Gone when its smoke had played out, before the time limit.
    EXPECT_LT(float(n) * eng::Time::kFixedDeltaTime, cap - 0.1f);
}

TEST_F(AmmoResources, TrailFadesAfterItsProjectileIsGone) {
    if (eng::resources().assetRoot().empty()) GTEST_SKIP() << "no asset folder in this build";
    useRealResources();
    // A laser: full speed from the first step (a guided missile starts slowly).
    ih::MbvAmmo* a = fire(ih::AmmoKind::LASER_03, 2, gun({0, 5, 0}, {0, 0, 1}));
    ASSERT_TRUE(a && a->scrAmmoEffect);
    // Both belong to the trail group and not to the projectile, so they can still be read after
    // the projectile is destroyed.
    eng::TrailRenderer* trail = a->scrAmmoEffect->ps.trail.get();
    eng::ParticleSystem* smoke = a->scrAmmoEffect->ps.system.get();
    ASSERT_NE(trail, nullptr);
    ASSERT_NE(smoke, nullptr);
    steps(10);
    EXPECT_GE(trail->points().size(), 3u);  // the laser's short ribbon: a point each 1/30 s
    EXPECT_GT(smoke->particleCount(), 0u);
    eng::Weak<eng::GameObject> left = a->goAmmoEffects.get();
    ammos().Destroy_Ammo(a);
    steps(2);
    ASSERT_TRUE(left) << "the trail stays behind";
    EXPECT_GE(trail->points().size(), 2u) << "still visible just after the hit";
    steps(100);  // 2 s: longer than the ribbon's time and the smoke's lifetime
    // Faded does not mean removed: the group object remains until the one-second timer clears it,
    // which this test does not call.
    ASSERT_TRUE(left);
    EXPECT_TRUE(trail->finished());
    EXPECT_TRUE(smoke->finished()) << "no longer looping, it plays out";
}

}  // namespace

namespace {

class AmmoGroups : public ammotest::AmmoFixture {};

TEST_F(AmmoGroups, DestroyAllAmmosLeavesTrailsAlreadyLeftBehind) {
    eng::GameObject* g = gun({0, 5, 0}, {0, 0, 1});
    ih::MbvAmmo* gone = fire(ih::AmmoKind::LASER_01, 2, g);
    eng::GameObject* trail = scene().createObject("goAmmoEffects", &gone->gameObject());
    scene().createObject("goAmmoEffect", trail)->addComponent<ih::MbvAmmoEffect>();
    ammos().FillAmmoEffectObjects(gone, true);
    // This hands the trail over to the effects parent, so it is no longer under any projectile
    // when all of them are destroyed.
    ammos().Destroy_Ammo(gone);
    ih::MbvAmmo* a = fire(ih::AmmoKind::LASER_01, 2, g);
    // One projectile in flight and one still waiting to be launched: both must go.
    ih::MbvAmmo* b = fire(ih::AmmoKind::MISSILE_01, 2, g, nullptr, false, false);
    ammos().DestroyAllAmmos();
    EXPECT_TRUE(a->gameObject().isDestroying());
    EXPECT_TRUE(b->gameObject().isDestroying());
    EXPECT_FALSE(trail->isDestroying());
}

TEST_F(AmmoGroups, GuidedMissileFliesStraightOnceItsTargetIsGone) {
    eng::GameObject* target = scene().createObject("goTarget");
    target->transform().setPosition({15, 5, 15});
    ih::MbvAmmo* a = fire(ih::AmmoKind::MISSILE_01, 2, gun({0, 5, 0}, {0, 0, 1}));
    a->Target_To_Object(target, nullptr);
    a->spdMove_Cur = a->spdMove_Tar = 0.5f;  // slow, to stay in the steering window
    // The target is destroyed after the missile has locked on to it, so the missile is left with a
    // reference to something that no longer exists.
    scene().destroy(target);
    const glm::quat rot = a->transform().rotation();
    // Six steps of 0.5 give a distance of 3, between the limits 1 and 6.5 where steering is
    // allowed. The unchanged rotation is therefore due to the lost target and not to the window.
    steps(6);
    EXPECT_GT(a->ccvDistanceFromStart, 1.0f);
    EXPECT_LT(a->ccvDistanceFromStart, 6.5f);
    EXPECT_EQ(a->transform().rotation(), rot);
}

}  // namespace
