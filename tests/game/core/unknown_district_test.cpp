// A save that names a district the game does not have: district 1 opens fresh, the save file is
// kept aside as a damaged one is (its values intact, for a person to look at), and the game goes
// on saving into a new file.

#include <filesystem>
#include <string>

#include "engine/platform/paths.h"
#include "engine/store/sqlite_store.h"
#include "game/districts/District.h"
#include "tests/game/core/fight_fixture.h"

namespace {

namespace fs = std::filesystem;

class UnknownDistrict : public fighttest::FightFixture {
  protected:
    void SetUp() override {
        keepStore = true;
        FightFixture::SetUp();
        dir = fs::temp_directory_path() / "ironhive_unknown_district_test";
        fs::remove_all(dir);
        fs::create_directories(dir);
        previousDataDir = eng::paths::dataDir();
        eng::paths::setDataDir(dir.string());
        eng::closePrefsStore();
    }
    void TearDown() override {
        FightFixture::TearDown();
        eng::paths::setDataDir(previousDataDir);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string previousDataDir;
};

TEST_F(UnknownDistrict, OpensDistrictOneAndKeepsTheSaveAside) {
    {
        auto opened = eng::SqliteStore::open((dir / "prefs.sqlite").string());
        ASSERT_TRUE(opened.store) << opened.error;
        eng::StoreBatch b;
        b.setInt("DistrictId", 77);
        b.setInt("DistrictSaved", 1);
        b.setString("LAVSecond", "300");
        ASSERT_TRUE(opened.store->commit(b));
    }
    start(std::nullopt);
    ASSERT_TRUE(ih::AppCore::thePC_ScnArea->theDistrict);
    EXPECT_EQ(ih::AppCore::thePC_ScnArea->theDistrict->ccvDistrictId, 1);
    EXPECT_FALSE(ih::AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs);
    EXPECT_LT(ih::AppCore::getSecond(), 2) << "the clock starts over with the fresh district";

    std::string aside;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0 &&
            e.path().extension() != ".sqlite-wal")
            if (aside.empty() || e.path().string().size() < aside.size()) aside = e.path().string();
    ASSERT_FALSE(aside.empty()) << "the save was kept aside";
    auto kept = eng::SqliteStore::openReadOnly(aside);
    ASSERT_TRUE(kept.store) << kept.error;
    EXPECT_EQ(kept.store->readAll().getInt("DistrictId"), 77);

    runTo(8.0);  // the first auto-save goes to a new file
    EXPECT_EQ(eng::prefsStore().readAll().getInt("DistrictId"), 1);
    EXPECT_EQ(eng::prefsStore().location(), (dir / "prefs.sqlite").string());
}

}  // namespace
