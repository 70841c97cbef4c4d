// The player's input with no interface at all: taking a vehicle binds its guns to the player's
// fire slots, so its shots are counted in the record and a slot runs dry; and the player's helm
// (the one path of the keys, a stick, the on-screen helm and the computer driver) drives it.

#include "AmmoFixture.h"
#include "engine/input/input.h"
#include "game/core/PlayerHelm.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/units/MbvVehicle.h"
#include "tests/game/units/ShotRecorder.h"

namespace {

using ih::AmmoKind;
using ih::MbvGun;
using ih::MbvVehicle;
using ih::PlayerAmmo;
using ih::UnitKindDetail;

class PlayerInput : public ammotest::AmmoFixture {
  protected:
    // The player's car on the floor, taken as the game takes it.
    MbvVehicle* playerCar() {
        ground();
        auto* car = genAs<MbvVehicle>(UnitKindDetail::CAR_01, 2, {0, 0.6f, 0});
        ih::AppCore::thePC_ScnArea->FocusToVehicle(&car->gameObject());
        return car;
    }
    int shotsOf(int prmAmmoKind) const { return shots.of(prmAmmoKind); }
    PlayerAmmo& ammo() { return user->thePlayerAmmo; }
    ih::PlayerHelm& helm() { return area->thePlayerHelm; }
    unittest::ShotRecorder shots;
};

TEST_F(PlayerInput, TakingAVehicleBindsItsGunsToTheRecordsFireSlots) {
    MbvVehicle* car = playerCar();
    ASSERT_EQ(user->scrVehicle.get(), car);
    int bound = 0;
    for (int slot = 1; slot <= PlayerAmmo::kSlotCount; ++slot) {
        MbvGun* gun =
            car->GetGun_By_AmmoKind(ammo().Get_AmmoKind(slot), PlayerAmmo::Get_GunIndex(slot));
        if (!gun) continue;
        ++bound;
        EXPECT_EQ(gun->ccvPlayerFireSlot, slot);
        EXPECT_TRUE(gun->isPlayerFire);
    }
    EXPECT_GE(bound, 3);  // the laser and both missiles at least
}

TEST_F(PlayerInput, WithoutAnInterfaceShotsAreCountedAndASlotRunsDry) {
    MbvVehicle* car = playerCar();
    ammo().Set_Count(2, 2);
    ASSERT_NE(car->GetGun_By_AmmoKind(AmmoKind::MISSILE_01, 0), nullptr);
    for (int press = 0; press < 4; ++press) {
        car->Player_FireDown(AmmoKind::MISSILE_01);
        steps(20);  // 0.4 s: past the gun's interval
    }
    EXPECT_EQ(shotsOf(AmmoKind::MISSILE_01), 2);
    EXPECT_EQ(ammo().Get_Count(2), 0);
    EXPECT_FALSE(ammo().isAmmoExist(2));
    // The laser's slot is unlimited and stays so.
    car->Player_FireDown(AmmoKind::LASER_01);
    steps(20);
    EXPECT_EQ(shotsOf(AmmoKind::LASER_01), 1);
    EXPECT_EQ(ammo().Get_Count(1), -1);
}

TEST_F(PlayerInput, TheHelmDrivesThePlayersVehicleAndSettlesWhenLetGo) {
    MbvVehicle* car = playerCar();
    steps(25);  // settled on the floor
    const glm::vec3 start = car->transform().position();
    const glm::vec3 forward = car->transform().forward();
    // A stick held full forward, as the computer driver and a controller give it.
    helm().Stick({0.0f, 1.0f});
    steps(100);
    EXPECT_GT(glm::dot(car->transform().position() - start, forward), 1.0f);
    EXPECT_TRUE(helm().Vals().isDragging_Helm);
    EXPECT_FLOAT_EQ(helm().Vals().ccvDifY, 100.0f);
    // Let go: the helm settles back to the centre by 0.7 a frame.
    helm().StickReleased();
    EXPECT_FALSE(helm().Vals().isDragging_Helm);
    helm().Frame(eng::input(), 1.0f / 60.0f);
    EXPECT_NEAR(helm().Vals().ccvDifY, 99.3f, 1e-4f);
    for (int i = 0; i < 200; ++i) helm().Frame(eng::input(), 1.0f / 60.0f);
    EXPECT_EQ(helm().Vals().ccvDifY, 0.0f);
}

}  // namespace
