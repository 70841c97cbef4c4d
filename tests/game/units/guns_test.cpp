// Guns: the player's fire command at most every 0.3 s, computer volleys staggered between the
// guns of a turret, a volley interrupted while the turret is off target, missile placing in
// whole game seconds, barrel recoil, and where a player's landing missile is aimed.

#include <vector>

#include "UnitsFixture.h"
#include "game/units/MbvAmmo.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvVehicle.h"

namespace unittest {
namespace {

using ih::AmmoKind;
using ih::MbvGun;
using ih::MbvVehicle;
using ih::UnitKindDetail;

// Every simulated step lasts 0.02 s. A shot can only be stamped at a step boundary, so the timing
// checks allow one step of slack, or two where both ends may shift.
constexpr float kStep = 0.02f;

// Records each shot through the gun class's shared hook as a pair of gun id and simulated time.
// The clock now moves only where volleySteps or a test's own lambda adds a step, so results do not
// depend on real time.
class Guns : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        // The hook belongs to the class, not to one gun, so it hears the guns of every vehicle in
        // the test. It captures this fixture, so TearDown has to empty it before the fixture goes
        // away.
        MbvGun::onFireAmmo = [this](const MbvGun& g) { shots.push_back({g.ccvGunId, now}); };
    }
    void TearDown() override {
        MbvGun::onFireAmmo = {};
        UnitsFixture::TearDown();
    }
    // Computer commands of every gun of the turret, one step at a time, with the time kept.
    void volleySteps(ih::MbvTurret* t, float seconds) {
        // Adding 0.5 rounds to the nearest step: 5.3 s gives 265 steps. Plain truncation could
        // lose a step when the float quotient falls just below the whole number.
        const int n = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < n; ++i) {
            now += kStep;
            // All guns of the turret act within the same step and share its time, so a difference
            // between their shots comes from the guns' own timing.
            for (auto& g : t->lstGuns) g->Behavior_Computer_Commands(kStep);
        }
    }
    std::vector<float> shotTimes(int gunId) const {
        std::vector<float> out;
        for (const Shot& s : shots)
            if (s.gunId == gunId) out.push_back(s.time);
        return out;
    }

    struct Shot {
        int gunId;
        float time;
    };
    std::vector<Shot> shots;
    float now = 0.0f;
};

TEST_F(Guns, APlayersGunPressedTwiceWithinTheIntervalFiresAtThePressAndOnceMoreLater) {
    auto* car = genAs<MbvVehicle>(UnitKindDetail::CAR_01, 2, {0, 0, 0});
    MbvGun* laser = car->GetGun_By_AmmoKind(AmmoKind::LASER_01, 0);
    ASSERT_NE(laser, nullptr);
    car->Set_Focused(true);
    // Taking focus sets the interval to 0.3 s; the end of the test checks that losing focus
    // restores the gun's default.
    EXPECT_FLOAT_EQ(laser->bhpFire.ccvInt1, 0.3f);
    auto step = [&](int n) {
        for (int i = 0; i < n; ++i) {
            now += kStep;
            laser->Behavior_Focused_Fire(kStep);
        }
    };
    // Fifty steps are 1 s, longer than the 0.3 s interval, so the press that follows finds the gun
    // ready.
    step(50);  // a pause: nothing pressed, nothing fired
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(laser->Player_FireDown(AmmoKind::LASER_01));  // at once
    // A command for another ammunition kind is refused. Had it been kept pending, it could add a
    // shot to the count below.
    EXPECT_FALSE(laser->Player_FireDown(AmmoKind::MISSILE_01));
    step(5);
    EXPECT_FALSE(laser->Player_FireDown(AmmoKind::LASER_01));  // 0.1 s later: kept pending
    // Together with the 5 steps before, this reaches 1.1 s after the first shot: enough for the
    // pending press to fire at 0.3 s and for an unwanted third shot to show up.
    step(50);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NEAR(shots[1].time - shots[0].time, 0.3f, kStep + 1e-4f);
    // The lower bound is the strict one: the pending shot may come up to a step late, but not
    // early beyond float rounding.
    EXPECT_GT(shots[1].time - shots[0].time, 0.3f - 1e-4f);

    car->Set_Focused(false);
    EXPECT_FLOAT_EQ(laser->bhpFire.ccvInt1, laser->bhpFire.ccvInt1_Def);
    EXPECT_TRUE(laser->bhpFire.isFireDown);
}

TEST_F(Guns, Drone03FiresThreeShotVolleysEveryFourSecondsTheSecondGunLater) {
    auto* d = genAs<MbvVehicle>(UnitKindDetail::DRONE_03, 1, {0, 0, 0});
    auto* e = genAs<MbvVehicle>(UnitKindDetail::DRONE_01, 2, {0, 0, 8});
    ih::MbvTurret* t = d->lstTurrets[0].get();
    d->Target_To_Object(&e->gameObject());
    // Set by hand, because volleySteps runs only the guns' commands and not the turret's own
    // aiming.
    t->isOnTarget = true;
    volleySteps(t, 5.3f);
    const std::vector<float> a = shotTimes(t->lstGuns[0]->ccvGunId);
    const std::vector<float> b = shotTimes(t->lstGuns[1]->ccvGunId);
    // Two volleys of three fit in 5.3 s. With a first shot before 0.4 s, the second gun's last one
    // comes at the latest around 0.4 + 4.0 + 0.6 + 0.15 = 5.15 s, and a third volley would start
    // only after 8 s.
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(b[i] - a[i], 0.15f, kStep + 1e-4f) << i;
    // Index 3 is left out because it opens the second volley: its gap to shot 2 is about 4.0 - 0.6
    // = 3.4 s.
    for (size_t i : {1u, 2u, 4u, 5u}) EXPECT_NEAR(a[i] - a[i - 1], 0.3f, kStep + 1e-4f) << i;
    EXPECT_NEAR(a[3] - a[0], 4.0f, 2 * kStep + 1e-4f);
    // The first volley does not wait out the interval.
    EXPECT_LT(a[0], 0.4f);
}

TEST_F(Guns, AVolleyInterruptedOffTargetFinishesWhenBackOnTarget) {
    auto* d = genAs<MbvVehicle>(UnitKindDetail::DRONE_01, 1, {0, 0, 0});
    auto* e = genAs<MbvVehicle>(UnitKindDetail::DRONE_01, 2, {0, 0, 8});
    ih::MbvTurret* t = d->lstTurrets[0].get();
    const int first = t->lstGuns[0]->ccvGunId;
    d->Target_To_Object(&e->gameObject());
    t->isOnTarget = true;
    while (shotTimes(first).empty() && now < 1.0f) volleySteps(t, kStep);
    ASSERT_EQ(shotTimes(first).size(), 1u);
    // The volley is cut after its first shot. The time off target must add none, and the 0.7 s
    // back on target must bring just the two shots still owed.
    t->isOnTarget = false;
    volleySteps(t, 5.3f);
    EXPECT_EQ(shotTimes(first).size(), 1u);
    t->isOnTarget = true;
    volleySteps(t, 0.7f);
    EXPECT_EQ(shotTimes(first).size(), 3u);
}

TEST_F(Guns, APlacingGunPlacesItsNextMissileAfterWholeGameSeconds) {
    auto* car = genAs<MbvVehicle>(UnitKindDetail::CAR_01, 2, {0, 0, 0});
    MbvGun* how = car->GetGun_By_AmmoKind(AmmoKind::MISSILE_04, 0);
    ASSERT_NE(how, nullptr);
    ASSERT_TRUE(how->bhpPlaceMissile.isEnable);
    auto second = [&](int64_t s) { ih::AppCore::ccvSecond = s; };
    // The cases run in order on one gun, so each starts from the mark the last one left. From 10,
    // second 11 is 1 s on, less than 1.2; second 12 is 2 s on, so a missile is placed and the mark
    // becomes 12; second 13 is again only 1 s on.
    how->bhpPlaceMissile.tmcPlaceMissile = 10;  // the last launch
    struct Case {
        int64_t second;
        int64_t wantMark;
    };
    // 1.2 s counts in whole seconds: nothing one second on, the placing two seconds on.
    for (const Case& c : {Case{10, 10}, Case{11, 10}, Case{12, 12}, Case{13, 12}}) {
        second(c.second);
        car->lstTurrets[3]->TickOneSec();
        EXPECT_EQ(how->bhpPlaceMissile.tmcPlaceMissile, c.wantMark) << c.second;
    }
    // The placed missile waits on the gun until the player's command launches it.
    ASSERT_TRUE(how->bhpPlaceMissile.scrAmmo);
    EXPECT_EQ(how->bhpPlaceMissile.scrAmmo->gameObject().parent(), &how->gameObject());
    car->Set_Focused(true);
    // Moves the fire timer forward, so that the command below launches at once with no steps run
    // in between.
    how->bhpFire.dtInt1 = 1.0f;
    how->Player_FireDown(AmmoKind::MISSILE_04);
    EXPECT_FALSE(how->bhpPlaceMissile.scrAmmo);
}

TEST_F(Guns, ABarrelKicksBackForATenthOfASecondAGunWithoutOneFiresAsWell) {
    auto* d = genAs<MbvVehicle>(UnitKindDetail::DRONE_04, 1, {0, 0, 0});
    MbvGun* g = d->lstTurrets[0]->lstGuns[0].get();
    ASSERT_TRUE(g->bhpRecoil.goBarrel);
    eng::Transform& barrel = g->bhpRecoil.goBarrel->transform();
    const glm::vec3 rest = g->bhpRecoil.vecPosOrj;
    g->FireAmmo();
    EXPECT_EQ(g->bhpRecoil.ccvRecoilStatus, 1);
    EXPECT_NEAR(barrel.localPosition().z, rest.z - 0.35f, 1e-5f);
    g->FireAmmo();  // still back: only the timer moves
    EXPECT_NEAR(barrel.localPosition().z, rest.z - 0.35f, 1e-5f);
    // Five steps of 0.02 s make up the tenth of a second. The loop stops as soon as the status
    // falls back to 0, and the check after it fails if five steps were not enough.
    for (int i = 0; i < 5 && g->bhpRecoil.ccvRecoilStatus == 1; ++i) g->Behavior_Recoil(kStep);
    EXPECT_EQ(g->bhpRecoil.ccvRecoilStatus, 0);
    // Compared exactly: the barrel has to return to its stored rest position, with no rounding
    // left over that could build up shot by shot.
    EXPECT_EQ(barrel.localPosition(), rest);

    auto* car = genAs<MbvVehicle>(UnitKindDetail::CAR_01, 2, {0, 0, 0});
    MbvGun* laser = car->GetGun_By_AmmoKind(AmmoKind::LASER_01, 0);
    ASSERT_FALSE(laser->bhpRecoil.goBarrel);
    // The drone's two shots are already in the list, so only the increase counts for the laser.
    const size_t before = shots.size();
    laser->FireAmmo();
    EXPECT_EQ(shots.size(), before + 1);
    EXPECT_EQ(laser->bhpRecoil.ccvRecoilStatus, 0);
}

TEST_F(Guns, TheAmmunitionStartsAtTheGunsOffsetAlongItsOwnAxes) {
    auto* car = genAs<MbvVehicle>(UnitKindDetail::CAR_01, 2, {3, 0, 5});
    car->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    MbvGun* laser = car->GetGun_By_AmmoKind(AmmoKind::LASER_01, 0);
    laser->FireAmmo();
    // Gun at (0, 0.7, -0.4) in the car, ammunition 0.23 up and 0.7 ahead of it; the car
    // faces +x.
    const glm::vec3 p = laser->vecPosAmmoCalc;
    // The quarter turn about y carries the car's +z onto +x, so both offsets along z end up in x:
    // 3 - 0.4 + 0.7 = 3.3. The height is unchanged by the turn, and z stays at the car's 5.
    EXPECT_NEAR(p.x, 3.0f - 0.4f + 0.7f, 1e-4f);
    EXPECT_NEAR(p.y, 0.7f + 0.23f, 1e-4f);
    EXPECT_NEAR(p.z, 5.0f, 1e-4f);
}

TEST_F(Guns, APlayersLandingMissileAimsFifteenAheadBelowTheGround) {
    auto* car = genAs<MbvVehicle>(UnitKindDetail::CAR_01, 2, {0, 0, 0});
    user->scrVehicle = car;
    struct Case {
        int ammo;
        bool focused;
        bool wantAim;
    };
    for (const Case& c :
         {Case{AmmoKind::MISSILE_04, true, true}, Case{AmmoKind::MISSILE_05, true, true},
          Case{AmmoKind::MISSILE_04, false, false}, Case{AmmoKind::MISSILE_02, true, false}}) {
        MbvGun* g = car->lstTurrets[0]->lstGuns[0].get();
        // The same gun is used for all cases with its ammunition kind overwritten, so only the
        // kind and the focus can change the result.
        g->ccvAmmoKindId = c.ammo;
        g->isFocused = c.focused;
        const glm::vec3 p = g->GetAmmoTargetPos();
        if (!c.wantAim) {
            // The zero vector stands for no aim point: the gun is not focused, or its ammunition
            // is not of a landing kind.
            EXPECT_EQ(p, glm::vec3(0.0f)) << c.ammo;
            continue;
        }
        EXPECT_FLOAT_EQ(p.y, -3.0f);
        EXPECT_NEAR(p.z, 15.0f, 0.9f);
        EXPECT_NEAR(p.x, 0.0f, 0.9f);
        // The car faces +z from the origin, so the unscattered point would have x at exactly 0.
        // The aim must be spread around it, yet stay within 0.9.
        EXPECT_NE(p.x, 0.0f);
    }
}

}  // namespace
}  // namespace unittest
