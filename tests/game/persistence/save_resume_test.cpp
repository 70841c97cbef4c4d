// A district saved by the first release (a save of version 1, stored in data/) resumes where it
// was left: the game second, the player's car with its strength and counts, the enemy's units.

#include <gtest/gtest.h>

#include "game/core/AppCore.h"
#include "game/persistence/PlayerPrefMigration.h"
#include "game/units/MbvUnit.h"
#include "game/units/PrsCore_Units.h"
#include "tests/game/persistence/save_fixture.h"
#include "tests/game/ui/GameFixture.h"

namespace {

class SaveResume : public gametest::GameFixture {};

TEST_F(SaveResume, AVersionOneSaveResumesItsDistrict) {
    ASSERT_TRUE(eng::prefsStore().commit(savetest::ReadSaveFixture("save_version_1.txt")));
    ih::StartGame(ihtest::PlayStart());
    runUntilArea(1);

    EXPECT_EQ(ih::AppCore::thePC_PlayerPrefs->LoadedVersion(), 1);
    EXPECT_GE(ih::AppCore::getSecond(), 12);
    EXPECT_EQ(user()->UnitId, 86);
    EXPECT_EQ(car()->ccvHealthMax, 7000);
    // The 85 enemy units of the save and the player's car, as saved (the district alone would
    // make other ones, with other ids and places).
    int restored = 0;
    for (const ih::MbvUnit* unit : ih::AppCore::thePC_Units->Get_Units())
        if (unit->isSaveble && unit->ccvUnitId <= 86) ++restored;
    EXPECT_EQ(restored, 86);
    const ih::MbvUnit* hive = ih::AppCore::thePC_Units->get_Unit_By_UnitId(36);
    ASSERT_NE(hive, nullptr);
    EXPECT_TRUE(hive->isCountedForFinishGame);
    EXPECT_EQ(pref("LAVPlayerAmmoStatus"), "-1;33;11;0;0");

    // The next save is of the current version and holds the same district.
    ASSERT_TRUE(ih::AppCore::thePC_PlayerPrefs->SaveAll());
    const eng::StoreValues saved = eng::prefsStore().readAll();
    EXPECT_EQ(saved.getInt("SaveVersion"), ih::PlayerPrefMigration::Current);
    EXPECT_EQ(saved.getInt("DistrictId"), 1);
    EXPECT_EQ(saved.getString("GameGuid"), "3f2a9c4e-7b1d-4e8a-9c0f-5d6e7a8b9c0d");
}

}  // namespace
