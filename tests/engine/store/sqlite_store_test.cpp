/*
 * Checks the SQLite store against real files: what commit writes, what readAll gives back after a
 * reopening, and what happens when a save is refused or delayed. Inner blocks end a store's life,
 * so that the next open has to read the file. A second, plain SQLite connection plays another
 * program that changes the table or holds the write lock. Captured log lines are counted, because
 * a repeated problem must be reported once.
 */
#include "engine/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/platform/log.h"
#include "tests/engine/store/store_test_util.h"

namespace {

using eng::SqliteStore;
using eng::StoreBatch;

class SqliteStoreTest : public store_test::TempDirTest {
  protected:
    std::string path() const { return dir + "/prefs.sqlite"; }
    // An empty keptAsidePath shows that the file at the path was accepted and not swapped for a
    // fresh one. The move on return is required, since r.store is a member of a local and a
    // unique_ptr cannot be copied.
    std::unique_ptr<SqliteStore> open() {
        SqliteStore::OpenResult r = SqliteStore::open(path());
        EXPECT_TRUE(r.store) << r.error;
        EXPECT_TRUE(r.keptAsidePath.empty());
        return std::move(r.store);
    }
};

TEST_F(SqliteStoreTest, ValuesKeepTheirTypeAcrossReopening) {
    // Far longer than one database page of 4096 bytes, so the value has to be spread over several.
    const std::string big(20000, 'x');
    {
        auto store = open();
        StoreBatch b;
        b.setInt("zero", 0);
        // The lowest 32-bit value, -2147483648, is written as a subtraction because 2147483648 by
        // itself does not fit an int.
        b.setInt("neg", -2147483647 - 1);
        b.setInt("max", 2147483647);
        b.setString("digits", "0");  // a text that looks like a number stays a text
        b.setString("empty", "");
        b.setString("tr", "İstanbul ğüşöç");
        b.setString("big", big);
        ASSERT_TRUE(store->commit(b));
    }
    auto store = open();
    const eng::StoreValues v = store->readAll();
    EXPECT_EQ(v.size(), 7u);
    EXPECT_EQ(v.getInt("zero"), 0);
    EXPECT_EQ(v.getInt("neg"), -2147483647 - 1);
    EXPECT_EQ(v.getInt("max"), 2147483647);
    EXPECT_EQ(v.getString("digits"), "0");
    // The text "0" is not turned into a number: asking for an int gives nullopt, which differs
    // from the stored 0 of "zero".
    EXPECT_EQ(v.getInt("digits"), std::nullopt);
    EXPECT_EQ(v.getString("empty"), "");
    EXPECT_EQ(v.getString("tr"), "İstanbul ğüşöç");
    EXPECT_EQ(v.getString("big"), big);
    EXPECT_EQ(v.getInt("absent"), std::nullopt);
}

TEST_F(SqliteStoreTest, LaterWritesReplaceAndDeleteAllEmpties) {
    auto store = open();
    StoreBatch first;
    first.setInt("a", 1);
    first.setString("b", "one");
    ASSERT_TRUE(store->commit(first));
    StoreBatch second;
    second.setInt("a", 2);
    second.setInt("a", 3);  // the later value of one batch wins
    ASSERT_TRUE(store->commit(second));
    eng::StoreValues v = store->readAll();
    EXPECT_EQ(v.getInt("a"), 3);
    // The second batch does not mention b, so its value stays: a commit merges into the store and
    // does not replace its whole content.
    EXPECT_EQ(v.getString("b"), "one");

    ASSERT_TRUE(store->deleteAll());
    EXPECT_EQ(store->readAll().size(), 0u);
}

TEST_F(SqliteStoreTest, FileIsInWalMode) {
    // The returned pointer is a temporary, destroyed at the end of this statement, so the store is
    // closed before the header is read.
    open();
    // Bytes 18 and 19 of a database header are 2 in WAL mode.
    const std::string header = store_test::readFile(path()).substr(0, 20);
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header[18], 2);
    EXPECT_EQ(header[19], 2);
}

TEST_F(SqliteStoreTest, RefusedBatchLeavesThePreviousOneWhole) {
    auto store = open();
    StoreBatch first;
    first.setInt("a", 1);
    first.setInt("b", 1);
    ASSERT_TRUE(store->commit(first));

    // Another program makes the store refuse one key in the middle of the next batch.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    // The trigger is saved in the database itself, so it also fires for the store's own
    // connection. ABORT undoes only the failing statement and leaves the transaction open; the
    // rows written before it vanish only if the store rolls the batch back.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'poison' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    eng::log::setCapture(true);
    eng::log::clearCaptured();
    StoreBatch second;
    second.setInt("a", 2);
    // The refused key stands between two good ones, so the test sees both a write that came before
    // the failure and one that would have followed.
    second.setInt("poison", 2);
    second.setInt("b", 2);
    EXPECT_FALSE(store->commit(second));
    EXPECT_FALSE(store->commit(second));  // a failure is reported once, not at every save
    eng::log::setCapture(false);
    ASSERT_EQ(eng::log::captured().size(), 1u);
    EXPECT_NE(eng::log::captured()[0].find("nothing of this save was kept"), std::string::npos);

    const eng::StoreValues v = store->readAll();
    EXPECT_EQ(v.getInt("a"), 1);
    EXPECT_EQ(v.getInt("b"), 1);
    EXPECT_FALSE(v.contains("poison"));

    StoreBatch third;  // the store still takes saves
    third.setInt("a", 3);
    // The trigger is still in place, so this would fail as well if the refused batch had been kept
    // and sent along.
    EXPECT_TRUE(store->commit(third));
    EXPECT_EQ(store->readAll().getInt("a"), 3);
}

TEST_F(SqliteStoreTest, ValuesOfTheWrongKindReadAsAbsent) {
    {
        auto store = open();
        StoreBatch b;
        b.setString("text", "5");
        b.setInt("int", 5);
        ASSERT_TRUE(store->commit(b));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    // These rows go past the store's own interface: 9000000000 fits SQLite's 64-bit integer but
    // exceeds 2147483647, and a real and a blob are kinds that the store does not hand out.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES ('huge', 9000000000), ('real', 1.5), "
                           "('blob', x'00ff')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = open();
    eng::log::setCapture(true);
    // Cleared after the opening, so that the count below covers the reading alone.
    eng::log::clearCaptured();
    const eng::StoreValues v = store->readAll();
    EXPECT_EQ(v.getInt("text"), std::nullopt);
    EXPECT_EQ(v.getString("int"), std::nullopt);
    EXPECT_EQ(v.getInt("huge"), std::nullopt);
    EXPECT_FALSE(v.contains("real"));
    EXPECT_FALSE(v.contains("blob"));
    eng::log::setCapture(false);
    // The five are text, int, huge, real and blob.
    EXPECT_EQ(eng::log::captured().size(), 5u);  // one warning for each
}

TEST_F(SqliteStoreTest, ReadOnlyOpenNeverCreatesOrWrites) {
    SqliteStore::OpenResult missing = SqliteStore::openReadOnly(path());
    // The absent flag tells a file that does not exist from one that could not be opened.
    EXPECT_TRUE(missing.absent);
    EXPECT_FALSE(missing.store);
    EXPECT_FALSE(std::filesystem::exists(path()));

    {
        auto store = open();
        StoreBatch b;
        b.setInt("a", 7);
        ASSERT_TRUE(store->commit(b));
    }
    SqliteStore::OpenResult ro = SqliteStore::openReadOnly(path());
    ASSERT_TRUE(ro.store) << ro.error;
    EXPECT_EQ(ro.store->readAll().getInt("a"), 7);
    eng::log::setCapture(true);
    StoreBatch b;
    b.setInt("a", 8);
    EXPECT_FALSE(ro.store->commit(b));
    EXPECT_FALSE(ro.store->deleteAll());
    eng::log::setCapture(false);
    // Read again through the same store: both refused calls left the 7 in place.
    EXPECT_EQ(ro.store->readAll().getInt("a"), 7);
}

// SQLite takes a file of zero bytes as a new database, so this one must not be treated as damaged;
// the fixture's open() also checks that nothing was kept aside.
TEST_F(SqliteStoreTest, EmptyFileIsAFreshStore) {
    store_test::writeFile(path(), "");
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->readAll().size(), 0u);
}

// A read-only look creates nothing beside the file (SQLite would leave a journal and its index
// there), and still reads the saves a running game has in its journal.
TEST_F(SqliteStoreTest, AReadOnlyLookCreatesNothingBesideTheFile) {
    namespace fs = std::filesystem;
    {
        auto store = open();
        StoreBatch b;
        b.setInt("a", 7);
        ASSERT_TRUE(store->commit(b));
    }
    // Closing the last connection moves the journal into the database and removes it. Without this
    // starting point the checks below could not show that the look created nothing.
    ASSERT_FALSE(fs::exists(path() + "-wal"));
    {
        SqliteStore::OpenResult ro = SqliteStore::openReadOnly(path());
        ASSERT_TRUE(ro.store) << ro.error;
        EXPECT_EQ(ro.store->readAll().getInt("a"), 7);
        // Checked while the read-only store is still open, since files made by a connection may
        // disappear again when it closes.
        EXPECT_FALSE(fs::exists(path() + "-wal"));
        EXPECT_FALSE(fs::exists(path() + "-shm"));
    }
    // Has to stay open to the end of the test: closing it would fold the journal into the file.
    auto running = open();  // a game that plays on and keeps its saves in the journal
    StoreBatch b;
    b.setInt("a", 8);
    ASSERT_TRUE(running->commit(b));
    // Copied before the look, so that the comparison at the end shows whether the journal's bytes
    // were touched.
    const std::string journal = store_test::readFile(path() + "-wal");
    SqliteStore::OpenResult ro = SqliteStore::openReadOnly(path());
    ASSERT_TRUE(ro.store) << ro.error;
    EXPECT_EQ(ro.store->readAll().getInt("a"), 8);
    EXPECT_TRUE(store_test::readFile(path() + "-wal") == journal);
}

// Another program holds the file's write lock: a save neither waits for it nor is lost. It
// waits in memory (one warning), goes with the next save or retry that finds the file free,
// and at the latest when the store closes.
TEST_F(SqliteStoreTest, ALockedStoreDelaysASaveWithoutLosingIt) {
    auto store = open();
    StoreBatch first;
    first.setInt("a", 1);
    ASSERT_TRUE(store->commit(first));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    // Takes the write lock at once, without writing anything. In WAL mode readers are not held up
    // by it, so the store can still be read while its saves are refused.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    eng::log::setCapture(true);
    eng::log::clearCaptured();
    StoreBatch b, c;
    b.setInt("b", 2);
    c.setInt("c", 3);
    // False means only that the batch is not in the file yet; the store keeps it in memory.
    EXPECT_FALSE(store->commit(b));
    EXPECT_FALSE(store->commit(c));
    EXPECT_FALSE(store->retryPending());
    ASSERT_EQ(eng::log::captured().size(), 1u);
    EXPECT_NE(eng::log::captured()[0].find("is locked by another program; saving is delayed"),
              std::string::npos)
        << eng::log::captured()[0];
    // Reading shows what the file holds, so a save that still waits is not visible.
    EXPECT_FALSE(store->readAll().contains("b"));
    // However many saves wait, each key waits once, with its latest value.
    for (int i = 0; i < 100; ++i) {
        StoreBatch again;
        // Alternates between 3 for an even i and 4 for an odd one, so the waiting value of c keeps
        // changing.
        again.setInt("c", 3 + i % 2);
        again.setInt("b", 2);
        EXPECT_FALSE(store->commit(again));
    }
    // The loop ended with i = 99 and left c at 4. This save sets 3, so reading 3 later proves that
    // the last value won across batches.
    StoreBatch lastC;
    lastC.setInt("c", 3);
    EXPECT_FALSE(store->commit(lastC));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    StoreBatch d;
    d.setInt("d", 4);
    // The lock is gone, so this one commit writes d together with the waiting b and c.
    EXPECT_TRUE(store->commit(d));
    eng::log::setCapture(false);
    const eng::StoreValues v = store->readAll();
    EXPECT_EQ(v.getInt("b"), 2);
    EXPECT_EQ(v.getInt("c"), 3);
    EXPECT_EQ(v.getInt("d"), 4);
    // With nothing left to write, a retry counts as a success.
    EXPECT_TRUE(store->retryPending());

    // Locked again: the save that waits is written when the store closes, after the lock went.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    StoreBatch e;
    e.setInt("e", 5);
    EXPECT_FALSE(store->commit(e));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No commit or retry ran after the lock was released, so only this closing can have written e.
    store.reset();
    EXPECT_EQ(open()->readAll().getInt("e"), 5);
}

// Five entries shrink to three: a=1, b=x, a=2, c=y, b=z becomes a=2, b=z, c=y. A key keeps the
// place where it first appeared and takes the value it was given last.
TEST(StoreBatch, KeepLatestOnlyKeepsOneValueAKeyInTheOrderKeysCame) {
    StoreBatch b;
    b.setInt("a", 1);
    b.setString("b", "x");
    b.setInt("a", 2);
    b.setString("c", "y");
    b.setString("b", "z");
    b.keepLatestOnly();
    ASSERT_EQ(b.entries().size(), 3u);
    EXPECT_EQ(b.entries()[0].first, "a");
    // Ints are held as int64_t in the entry, and std::get throws if the entry holds the other
    // type, so this checks the kind as well as the number.
    EXPECT_EQ(std::get<int64_t>(b.entries()[0].second), 2);
    EXPECT_EQ(b.entries()[1].first, "b");
    EXPECT_EQ(std::get<std::string>(b.entries()[1].second), "z");
    EXPECT_EQ(b.entries()[2].first, "c");
}

}  // namespace
