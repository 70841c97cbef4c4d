#pragma once
// The key-value store in one SQLite file: a table of (key, value) in WAL journal mode with
// synchronous FULL, so that a committed batch survives a crash or a power cut, and a batch cut
// short by a kill leaves the previous one whole. Every statement is prepared once with bound
// parameters. A save never waits for another program's lock on the file: it is kept in memory
// and written at the next commit or retryPending() that finds the file free (one warning says
// that saving is delayed); closing the store waits a few seconds for it as a last try.

#include <memory>
#include <string>

#include "engine/store/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStore final : public KeyValueStore {
  public:
    struct OpenResult {
        std::unique_ptr<SqliteStore> store;  // empty when the file could not be used
        std::string error;                   // why, when `store` is empty
        std::string keptAsidePath;           // where a damaged file went (read-write open)
        bool absent = false;                 // read-only open: there is no file at the path
    };

    // Opens the store at `path`, creating the file (and its folder) when missing. A file that is
    // damaged or is not a store database is renamed aside to "<path>.damaged-<UTC time>" (with
    // its journal), one error line says where it went, and a fresh empty store takes its place.
    static OpenResult open(const std::string& path);
    // Opens an existing store for reading only: no value is ever written, nothing is created
    // and a damaged file is left where it is (and reported in `error`).
    static OpenResult openReadOnly(const std::string& path);
    // Moves a closed store's file (with its journal) aside to "<path>.<why>-<UTC time>", as a
    // damaged one is. Returns where it went; empty (with `error` filled) when it could not move.
    static std::string keepAside(const std::string& path, std::string* error,
                                 const std::string& why = "damaged");

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    StoreValues readAll() override;
    bool commit(const StoreBatch& batch) override;
    bool deleteAll() override;
    bool retryPending() override;
    std::string location() const override { return path_; }

  private:
    SqliteStore(std::string path, sqlite3* db, bool readOnly);
    bool prepareStatements(std::string* error, int* code);
    // SQLITE_OK, SQLITE_BUSY when another program holds the lock (nothing reported), or the
    // failure that was reported. `wait` lets it wait for the lock as the file's opening does.
    int runInTransaction(const StoreBatch* batch, bool deleteEverything, const char* what,
                         bool wait);
    void reportFailure(const std::string& message);

    std::string path_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    bool failing_ = false;  // the last write failed; further failures are not logged again
    StoreBatch pending_;    // a save that found the file locked, waiting to be written
    bool delayed_ = false;  // saving was said to be delayed
    sqlite3_stmt* selectAll_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace eng
