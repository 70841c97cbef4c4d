// A save whose unit list lost the player's car (every record damaged): the district resumes
// with a new car at its start, so it can still be played and decided, instead of a fight that
// never ends with nobody to drive.

#include "game/persistence/PrefItemInt.h"
#include "game/persistence/PrefItemStr.h"
#include "tests/game/core/fight_fixture.h"

namespace {

class LostCarSave : public fighttest::FightFixture {};

TEST_F(LostCarSave, ResumesWithANewCarAtTheStart) {
    eng::StoreBatch b;
    b.setInt("DistrictId", 1);
    b.setInt("DistrictSaved", 1);
    b.setString("LAVSecond", "40");
    b.setString("LAVUnits", "garbage;more garbage|x");
    eng::prefsStore().commit(b);
    start(std::nullopt);
    ASSERT_TRUE(ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs);
    ih::MbvVehicle* vehicle = car();
    ASSERT_NE(vehicle, nullptr) << "a car to drive";
    EXPECT_GT(vehicle->ccvHealth, 0);
    EXPECT_TRUE(race(2)->ccvIsFocusedToVehicle);
    EXPECT_GE(ih::AppCore::getSecond(), 40) << "the rest of the save is kept";
    runTo(3.0);
    EXPECT_EQ(ih::AppCore::thePC_ScnArea->ccvFightResult, 0) << "nothing decided by itself";
}

}  // namespace
