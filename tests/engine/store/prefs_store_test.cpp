/*
 * Exercises the store shared by the whole program, which prefsStore() opens when needed and
 * closePrefsStore() lets go. The tests set the data directory, close whatever is open and ask
 * again, so that the next call opens a store at the new place. Captured log lines show what the
 * player is told when the file cannot be used.
 */
#include "engine/store/prefs_store.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/store/memory_store.h"
#include "tests/engine/store/full_disk_vfs.h"
#include "tests/engine/store/store_test_util.h"

namespace {

class PrefsStoreTest : public store_test::TempDirTest {
  protected:
    // The store and the data directory setting outlive a single test, so both are put back before
    // the base class finishes.
    void TearDown() override {
        eng::closePrefsStore();
        eng::paths::setDataDir("");
        store_test::TempDirTest::TearDown();
    }
};

TEST_F(PrefsStoreTest, LivesInTheDataDirectory) {
    eng::paths::setDataDir(dir + "/data");
    eng::closePrefsStore();
    EXPECT_EQ(eng::prefsStore().location(), dir + "/data/prefs.sqlite");
    eng::StoreBatch b;
    b.setInt("DistrictId", 3);
    ASSERT_TRUE(eng::prefsStore().commit(b));
    eng::closePrefsStore();
    // The store was closed just before, so the 3 comes from the reopened file and not from an
    // object that remembered it.
    EXPECT_EQ(eng::prefsStore().readAll().getInt("DistrictId"), 3);
}

TEST_F(PrefsStoreTest, UnusableFileFallsBackToMemoryWithAnError) {
    // The data directory is a plain file: nothing can be created under it.
    store_test::writeFile(dir + "/data", "x");
    eng::paths::setDataDir(dir + "/data");
    eng::closePrefsStore();
    eng::log::setCapture(true);
    eng::log::clearCaptured();
    // Opening happens inside this call, so capture must already be on. The caller still receives a
    // usable store instead of an error.
    eng::KeyValueStore& store = eng::prefsStore();
    eng::log::setCapture(false);
    EXPECT_EQ(store.location(), "memory");
    ASSERT_EQ(eng::log::captured().size(), 1u);
    EXPECT_NE(eng::log::captured()[0].find("memory only"), std::string::npos);
    EXPECT_EQ(store_test::readFile(dir + "/data"), "x");
}

TEST_F(PrefsStoreTest, CanBeReplaced) {
    eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
    EXPECT_EQ(eng::prefsStore().location(), "memory");
}

// A disk with no space left: the save cannot be written but is still read, so that the
// district is resumed; one warning says that this run plays without saving.
TEST_F(PrefsStoreTest, AFullDiskStillReadsTheSave) {
    eng::paths::setDataDir(dir);
    eng::closePrefsStore();
    {
        eng::StoreBatch b;
        b.setString("LAVSecond", "36");
        ASSERT_TRUE(eng::prefsStore().commit(b));
        eng::closePrefsStore();
    }
    // Created only after the save was written and its store closed: that connection needed the
    // real file system, the next one must get the full disk.
    store_test::FullDiskVfs full;
    eng::log::setCapture(true);
    eng::log::clearCaptured();
    eng::KeyValueStore& store = eng::prefsStore();
    EXPECT_EQ(store.readAll().getString("LAVSecond"), "36");
    eng::StoreBatch b;
    b.setString("LAVSecond", "40");
    EXPECT_FALSE(store.commit(b));
    eng::log::setCapture(false);
    ASSERT_EQ(eng::log::captured().size(), 1u);
    EXPECT_NE(eng::log::captured()[0].find("cannot be written (the save is resumed, "),
              std::string::npos)
        << eng::log::captured()[0];
    EXPECT_NE(eng::log::captured()[0].find("this run plays without saving"), std::string::npos);
    // Closed here because the store's files use the method table inside full, which is destroyed
    // at the end of this test, before TearDown runs.
    eng::closePrefsStore();
}

}  // namespace
