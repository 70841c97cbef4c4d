// The save's format version: older saves are migrated, a newer one is kept aside untouched, and
// every save names the version it was written in.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/store/sqlite_store.h"
#include "game/persistence/PlayerPrefMigration.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "tests/engine/store/store_test_util.h"
#include "tests/game/persistence/save_fixture.h"

namespace ih {
namespace {

using K = PlayerPrefKey;

// The old save goes in through a store in memory. InitComp does the migration, so the items are
// already current before anything is saved, while LoadedVersion still tells what was found in the
// store.
TEST(SaveVersion, AVersionOneSaveIsReadWholeAndWrittenAsTheCurrentVersion) {
    eng::MemoryStore store;
    const eng::StoreBatch fixture = savetest::ReadSaveFixture("save_version_1.txt");
    // The count is pinned so that a shortened fixture cannot make the loop over its entries pass
    // with fewer keys checked.
    ASSERT_EQ(fixture.entries().size(), 31u);
    ASSERT_TRUE(store.commit(fixture));

    PrsCore_PlayerPrefs prefs(&store);
    prefs.InitComp();
    EXPECT_EQ(prefs.LoadedVersion(), 1);
    EXPECT_EQ(prefs.Get_PreItemInt(K::SaveVersion)->curValue, PlayerPrefMigration::Current);
    // Every key of the old save keeps its value.
    for (const auto& [key, value] : fixture.entries()) {
        // The stored type of each entry picks the getter, because a key is registered as either an
        // integer or a text and the other getter answers null for it.
        if (const int64_t* i = std::get_if<int64_t>(&value))
            EXPECT_EQ(prefs.Get_PreItemInt(key)->curValue, *i) << key;
        else
            EXPECT_EQ(prefs.Get_PreItemStr(key)->curValue, std::get<std::string>(value)) << key;
    }
    EXPECT_TRUE(prefs.IsDistrictSaved());
    EXPECT_EQ(prefs.Get_PreItemStr(K::LAVSecond)->curValue, "12");
    EXPECT_EQ(prefs.Get_PreItemInt(K::UnitId)->curValue, 86);

    ASSERT_TRUE(prefs.SaveAll());
    const eng::StoreValues written = store.readAll();
    EXPECT_EQ(written.getInt("SaveVersion"), PlayerPrefMigration::Current);
    EXPECT_EQ(written.getString("LAVUnits"), prefs.Get_PreItemStr(K::LAVUnits)->curValue);
}

// VersionOf looks at the stored values alone. An empty store is None, keys without SaveVersion
// mean version 1, and the integers 2 and 7 come back as they are, whatever Current is. A text or a
// zero under SaveVersion gives Unknown.
TEST(SaveVersion, EveryVersionIsToldFromTheStoredValues) {
    struct Case {
        const char* what;
        void (*fill)(eng::StoreBatch&);
        int version;
    };
    const Case cases[] = {
        {"an empty store", [](eng::StoreBatch&) {}, PlayerPrefMigration::None},
        {"keys without a version", [](eng::StoreBatch& b) { b.setInt("DistrictId", 2); }, 1},
        {"version 2", [](eng::StoreBatch& b) { b.setInt("SaveVersion", 2); }, 2},
        {"version 7", [](eng::StoreBatch& b) { b.setInt("SaveVersion", 7); }, 7},
        {"a text version", [](eng::StoreBatch& b) { b.setString("SaveVersion", "2"); },
         PlayerPrefMigration::Unknown},
        {"version 0", [](eng::StoreBatch& b) { b.setInt("SaveVersion", 0); },
         PlayerPrefMigration::Unknown},
    };
    for (const Case& c : cases) {
        eng::MemoryStore store;
        eng::StoreBatch b;
        c.fill(b);
        store.commit(b);
        EXPECT_EQ(PlayerPrefMigration::VersionOf(store.readAll()), c.version) << c.what;
        // Readability is computed from Current and not listed per case, so the expectation moves
        // along when Current is raised.
        EXPECT_EQ(PlayerPrefMigration::IsReadable(c.version),
                  c.version >= 0 && c.version <= PlayerPrefMigration::Current)
            << c.what;
    }
}

// With a store handed to the constructor, a newer save has to survive by not being written at all.
// The game meanwhile runs on the default values in the items.
TEST(SaveVersion, AHandedInStoreOfANewerSaveIsNeverWritten) {
    eng::MemoryStore store;
    eng::StoreBatch b;
    b.setInt("SaveVersion", PlayerPrefMigration::Current + 1);
    b.setInt("DistrictId", 3);
    b.setString("LAVSecond", "40");
    b.setString("SomethingNew", "kept");
    store.commit(b);

    PrsCore_PlayerPrefs prefs(&store);
    prefs.InitComp();
    EXPECT_EQ(prefs.LoadedVersion(), PlayerPrefMigration::Current + 1);
    EXPECT_EQ(prefs.Get_PreItemInt(K::DistrictId)->curValue, 1);  // the game starts fresh
    EXPECT_EQ(prefs.Get_PreItemStr(K::LAVSecond)->curValue, "0");
    prefs.Get_PreItemInt(K::DistrictId)->curValue = 2;
    // Each of these three calls could change the store. SaveAll and DeleteAll answer true though
    // they leave it alone, so a caller sees no failure.
    EXPECT_TRUE(prefs.SaveAll());
    EXPECT_TRUE(prefs.DeleteAll());
    prefs.KeepAside_And_Reset();

    const eng::StoreValues left = store.readAll();
    // Four entries were put in: a write of further keys would raise the count, a delete would
    // lower it.
    EXPECT_EQ(left.size(), 4u);
    EXPECT_EQ(left.getInt("SaveVersion"), PlayerPrefMigration::Current + 1);
    EXPECT_EQ(left.getInt("DistrictId"), 3);
    EXPECT_EQ(left.getString("SomethingNew"), "kept");
}

TEST(SaveVersion, AnUnknownKeyIsAnError) {
    eng::MemoryStore store;
    PrsCore_PlayerPrefs prefs(&store);
    prefs.InitComp();
    // Capture begins after InitComp, so that only messages from the lookups below are counted.
    eng::log::setCapture(true);
    eng::log::clearCaptured();
    EXPECT_EQ(prefs.Get_PreItemInt("DistrictID"), nullptr);
    EXPECT_EQ(prefs.Get_PreItemStr("DistrictId"), nullptr);  // an integer key asked as a text
    EXPECT_NE(prefs.Get_PreItemInt("DistrictId"), nullptr);
    eng::log::setCapture(false);
    ASSERT_EQ(eng::log::captured().size(), 2u);
    EXPECT_NE(eng::log::captured()[0].find("error"), std::string::npos);
    EXPECT_NE(eng::log::captured()[0].find("DistrictID"), std::string::npos);
}

// Points the process-wide data directory at the test's own temporary one, so the store is a real
// SQLite file that can be moved aside.
class SaveVersionFile : public store_test::TempDirTest {
  protected:
    void SetUp() override {
        store_test::TempDirTest::SetUp();
        oldDataDir = eng::paths::dataDir();
        eng::paths::setDataDir(dir);
    }
    void TearDown() override {
        // The store is closed before the data directory is put back and the base class tears down,
        // so no open database outlives the test.
        eng::closePrefsStore();
        eng::paths::setDataDir(oldDataDir);
        store_test::TempDirTest::TearDown();
    }
    std::string oldDataDir;
    std::string path() const { return dir + "/prefs.sqlite"; }
};

TEST_F(SaveVersionFile, ANewerSaveIsKeptAsideUntouchedAndTheGameSavesBesideIt) {
    {
        // This connection lives in a block of its own, so the file is released before the
        // preference store opens it.
        auto opened = eng::SqliteStore::open(path());
        ASSERT_TRUE(opened.store) << opened.error;
        eng::StoreBatch b;
        b.setInt("SaveVersion", PlayerPrefMigration::Current + 1);
        b.setInt("DistrictId", 3);
        b.setString("SomethingNew", "kept");
        ASSERT_TRUE(opened.store->commit(b));
    }
    eng::setPrefsStore(eng::openStoreOrMemory(path()));
    // Built without a store, prefs works on the process-wide one set just above. That one has a
    // file behind it, which is what allows setting the save aside.
    PrsCore_PlayerPrefs prefs;
    prefs.InitComp();
    EXPECT_EQ(prefs.Get_PreItemInt(K::DistrictId)->curValue, 1);
    prefs.Get_PreItemInt(K::DistrictId)->curValue = 2;
    ASSERT_TRUE(prefs.SaveAll());
    eng::closePrefsStore();

    std::string aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The name goes on after the prefix, so it is searched for rather than built. SQLite's
        // write-ahead log carries the same prefix and is passed over.
        if (name.rfind("prefs.sqlite.newer-", 0) == 0 && name.find("-wal") == std::string::npos)
            aside = entry.path().string();
    }
    ASSERT_FALSE(aside.empty()) << "no prefs.sqlite.newer-* beside the new save";
    auto kept = eng::SqliteStore::openReadOnly(aside);
    ASSERT_TRUE(kept.store) << kept.error;
    const eng::StoreValues old = kept.store->readAll();
    EXPECT_EQ(old.size(), 3u);
    EXPECT_EQ(old.getInt("SaveVersion"), PlayerPrefMigration::Current + 1);
    EXPECT_EQ(old.getInt("DistrictId"), 3);

    auto fresh = eng::SqliteStore::openReadOnly(path());
    ASSERT_TRUE(fresh.store) << fresh.error;
    const eng::StoreValues now = fresh.store->readAll();
    EXPECT_EQ(now.getInt("SaveVersion"), PlayerPrefMigration::Current);
    EXPECT_EQ(now.getInt("DistrictId"), 2);
    EXPECT_FALSE(now.contains("SomethingNew"));
}

}  // namespace
}  // namespace ih
