// A store file that is damaged or not a store is kept aside, and the game goes on with a fresh,
// empty store in its place.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "engine/platform/log.h"
#include "engine/store/sqlite_store.h"
#include "tests/engine/store/store_test_util.h"

namespace {

namespace fs = std::filesystem;
using eng::SqliteStore;
using eng::StoreBatch;

// A real store with enough keys to fill several pages, closed cleanly.
void writeRealStore(const std::string& path) {
    // The result owns the store, so the connection ends when this function returns and the caller
    // can damage a file that no store holds open.
    SqliteStore::OpenResult r = SqliteStore::open(path);
    ASSERT_TRUE(r.store) << r.error;
    StoreBatch b;
    // 300 values of 100 bytes are at least 30000 bytes, more than seven times 4096, so the range
    // that PageOverwritten spoils lies well inside the file.
    for (int i = 0; i < 300; ++i) b.setString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(r.store->commit(b));
}

// Reads the whole file, swaps the bytes in memory and writes it back, so the length stays the
// same. The size check matters because a replacement running past the end would lengthen the file:
// offset 4104 with 2000 bytes needs at least 6104.
void overwrite(const std::string& path, size_t offset, const std::string& bytes) {
    std::string content = store_test::readFile(path);
    ASSERT_GE(content.size(), offset + bytes.size());
    content.replace(offset, bytes.size(), bytes);
    store_test::writeFile(path, content);
}

// The test puts nothing at the path beforehand, so each damage function has to create the file as
// well as spoil it. The name becomes the end of the test's name and must therefore be unique and
// made of letters, digits or underscores.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
};

class DamagedStoreTest : public store_test::TempDirTest,
                         public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsKeptAsideAndReplacedByAFreshStore) {
    const std::string path = dir + "/prefs.sqlite";
    GetParam().damage(path);
    // Taken after the damage and before the store touches the file: both comparisons below measure
    // against these bytes.
    const std::string original = store_test::readFile(path);

    eng::log::setCapture(true);
    // Drops whatever was logged earlier, so that the single line counted below can only come from
    // this open.
    eng::log::clearCaptured();
    SqliteStore::OpenResult r = SqliteStore::open(path);
    eng::log::setCapture(false);

    ASSERT_TRUE(r.store) << r.error;
    ASSERT_FALSE(r.keptAsidePath.empty());
    EXPECT_EQ(fs::path(r.keptAsidePath).parent_path(), fs::path(dir));
    // A search from the end that starts at position 0 can match only there, so a result of 0 means
    // the name begins with this prefix.
    EXPECT_EQ(fs::path(r.keptAsidePath).filename().string().rfind("prefs.sqlite.damaged-", 0), 0u);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
    EXPECT_TRUE(store_test::readFile(r.keptAsidePath) == original) << "the file kept aside differs";

    const auto& lines = eng::log::captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("error: ", 0), 0u);
    EXPECT_NE(lines[0].find(path), std::string::npos);
    EXPECT_NE(lines[0].find(r.keptAsidePath), std::string::npos);

    EXPECT_EQ(r.store->readAll().size(), 0u);
    StoreBatch b;
    b.setInt("a", 1);
    EXPECT_TRUE(r.store->commit(b));
    EXPECT_EQ(r.store->readAll().getInt("a"), 1);

    // The damaged file is left alone by a read-only look, too.
    r.store.reset();
    // The fresh store is closed first, so no open connection works on the path while the damaged
    // bytes are put back.
    store_test::writeFile(path, original);
    SqliteStore::OpenResult ro = SqliteStore::openReadOnly(path);
    EXPECT_FALSE(ro.store);
    EXPECT_FALSE(ro.error.empty());
    EXPECT_TRUE(store_test::readFile(path) == original) << "a read-only look changed the file";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"TextFile",
                   [](const std::string& p) {
                       store_test::writeFile(p,
                                             "DistrictId=3\nthis is not a database at all, "
                                             "just some text somebody left here\n");
                   }},
        DamageCase{"HeaderOverwritten",
                   [](const std::string& p) {
                       writeRealStore(p);
                       // Exactly 16 bytes, the length of the signature that opens every SQLite
                       // database; all pages behind it stay intact.
                       overwrite(p, 0, "NOT A DATABASE!!");
                   }},
        DamageCase{"PageOverwritten",
                   [](const std::string& p) {
                       writeRealStore(p);
                       // With pages of 4096 bytes this starts 8 bytes into the second page. The
                       // header on the first page remains valid, so the signature alone does not
                       // reveal the damage.
                       overwrite(p, 4096 + 8, std::string(2000, '\xA5'));
                   }},
        // Another program's database put in its place: its tables are not this store's.
        DamageCase{"OtherProgramsTables",
                   [](const std::string& p) {
                       sqlite3* db = nullptr;
                       ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
                       // The file is a sound SQLite database here; only its tables tell that it
                       // belongs to something else.
                       sqlite3_exec(db, "CREATE TABLE foo (x); INSERT INTO foo VALUES (1)", nullptr,
                                    nullptr, nullptr);
                       sqlite3_close(db);
                   }},
        DamageCase{"ForeignTable",
                   [](const std::string& p) {
                       sqlite3* db = nullptr;
                       ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
                       // The table has the store's own name but three other columns, so finding a
                       // table called prefs is not enough to accept the file.
                       sqlite3_exec(
                           db, "CREATE TABLE prefs (a, b, c); INSERT INTO prefs VALUES (1, 2, 3)",
                           nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                   }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(DamagedStoreJournal, TravelsWithTheFile) {
    const std::string dir = store_test::makeTempDir();
    const std::string path = dir + "/prefs.sqlite";
    store_test::writeFile(path, std::string(4096, 'z'));
    // SQLite finds a journal by the database's name plus this suffix. Left behind, it would lie
    // beside the fresh store as if it were that store's journal.
    store_test::writeFile(path + "-wal", "journal bytes");
    store_test::writeFile(path + "-shm", "index bytes");

    eng::log::setCapture(true);
    SqliteStore::OpenResult r = SqliteStore::open(path);
    eng::log::setCapture(false);
    ASSERT_TRUE(r.store) << r.error;
    EXPECT_EQ(store_test::readFile(r.keptAsidePath + "-wal"), "journal bytes");
    EXPECT_EQ(r.store->readAll().size(), 0u);
    r.store.reset();
    // This test has no fixture, so it removes its directory itself, after the store in it was
    // closed.
    fs::remove_all(dir);
}

}  // namespace
