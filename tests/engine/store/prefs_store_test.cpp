/*
 * Checks the one preferences store that the whole program shares: where its file lies, what takes
 * its place when the file cannot be opened, and that another store can be put in. prefsStore()
 * opens the store when none is open and then keeps it, so a test that changes the data directory
 * calls closePrefsStore() before asking for the store again.
 */
#include "engine/store/prefs_store.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/store/memory_store.h"
#include "tests/engine/store/store_test_util.h"

namespace {

class PrefsStoreTest : public store_test::TempDirTest {
  protected:
    // The store is closed first, while its directory still exists; the base class cleans up last.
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
    // Forces the next call to open the file again, so the value read must come from disk.
    eng::closePrefsStore();
    EXPECT_EQ(eng::prefsStore().readAll().getInt("DistrictId"), 3);
}

TEST_F(PrefsStoreTest, UnusableFileFallsBackToMemoryWithAnError) {
    // The data directory is a plain file: nothing can be created under it.
    store_test::writeFile(dir + "/data", "x");
    eng::paths::setDataDir(dir + "/data");
    eng::closePrefsStore();
    eng::log::setCapture(true);
    eng::log::clearCaptured();
    eng::KeyValueStore& store = eng::prefsStore();
    eng::log::setCapture(false);
    EXPECT_EQ(store.location(), "memory");
    // The fallback is not silent: one line tells that values will not outlast the program.
    ASSERT_EQ(eng::log::captured().size(), 1u);
    EXPECT_NE(eng::log::captured()[0].find("memory only"), std::string::npos);
    EXPECT_EQ(store_test::readFile(dir + "/data"), "x");
}

TEST_F(PrefsStoreTest, CanBeReplaced) {
    eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
    EXPECT_EQ(eng::prefsStore().location(), "memory");
}

}  // namespace
