#include "engine/store/sqlite_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/platform/log.h"
#include "engine/platform/storage_flush.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) "
    "STRICT, WITHOUT ROWID";

enum class Verdict { Ok, Damaged, Failed };

// How a file is opened: for reading and writing; for reading with its journal; or for reading
// the file alone, as immutable, which creates nothing beside it.
enum class Access { Write, Read, FileOnly };

bool isDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a statement that yields at most one row of one text column.
int queryText(sqlite3* db, const char* sql, std::string* out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        if (out) *out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

std::string errorText(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return s + " (code " + std::to_string(rc) + ")";
}

// Closes a connection without letting it write to the file on the way out.
void closeUntouched(sqlite3* db) {
    if (!db) return;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db);
}

bool tableExists(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", -1,
                           &st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(st, 1, "prefs", -1, SQLITE_STATIC);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

bool otherTablesExist(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                           "'sqlite\\_%' ESCAPE '\\'",
                           -1, &st, nullptr) != SQLITE_OK)
        return false;
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

// True when a write-ahead journal with something in it lies beside the file.
bool journalHoldsData(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path + "-wal", ec);
    return !ec && size > 0;
}

// A path as the file part of an SQLite URI: '%', '?' and '#' escaped.
std::string uriEscaped(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

// Opens the file and checks that it is a sound database of this store; for writing also
// switches it to WAL with synchronous FULL and creates the table.
Verdict tryOpen(const std::string& path, Access access, sqlite3** out, std::string* why) {
    *out = nullptr;
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string name = path;
    if (access != Access::Write) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = "file:" + uriEscaped(path) + (access == Access::Read ? "?mode=ro" : "?immutable=1");
    }
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        *why = errorText(db, rc);
        closeUntouched(db);
        return isDamageCode(rc) ? Verdict::Damaged : Verdict::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    auto fail = [&](int code, const std::string& text) {
        *why = text.empty() ? errorText(db, code) : text;
        closeUntouched(db);
        return isDamageCode(code) ? Verdict::Damaged : Verdict::Failed;
    };

    std::string check;
    rc = queryText(db, "PRAGMA quick_check", &check);
    if (rc != SQLITE_OK) return fail(rc, "");
    if (check != "ok") {
        // The first finding is enough for one clear line.
        if (check.rfind("*** in database", 0) == 0 && check.find('\n') != std::string::npos)
            check = check.substr(check.find('\n') + 1);
        check = check.substr(0, check.find('\n'));
        if (check.size() > 160) check = check.substr(0, 160) + "...";
        *why = "integrity check failed: " + check;
        closeUntouched(db);
        return Verdict::Damaged;
    }
    // A database with tables but not this store's, or with a table of that name in another
    // shape, belongs to some other program.
    if (!tableExists(db) && otherTablesExist(db)) {
        *why = "not a save store: it holds the tables of another program";
        closeUntouched(db);
        return Verdict::Damaged;
    }
    if (tableExists(db)) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
        sqlite3_finalize(st);
        if (rc != SQLITE_OK) {
            *why = "not a save store: " + errorText(db, rc);
            closeUntouched(db);
            return Verdict::Damaged;
        }
    }
    if (access == Access::Write) {
        std::string mode;
        rc = queryText(db, "PRAGMA journal_mode=WAL", &mode);
        if (rc != SQLITE_OK) return fail(rc, "");
        if (mode != "wal")
            return fail(SQLITE_ERROR, "cannot use a WAL journal (mode " + mode + ")");
        rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "");
        rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, "");
    }
    *out = db;
    return Verdict::Ok;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A name next to `path` that nothing uses yet.
std::string asideName(const std::string& path, const std::string& why = "damaged") {
    const std::string base = path + "." + why + "-" + utcStamp();
    std::error_code ec;
    std::string name = base;
    for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Moves the file and its journal to `aside`. The shared-memory index holds no data and goes.
bool moveAside(const std::string& path, const std::string& aside, std::string* error) {
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        *error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
    }
    fs::remove(path + "-shm", ec);
    return true;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, sqlite3* db, bool readOnly)
    : path_(std::move(path)), db_(db), readOnly_(readOnly) {}

SqliteStore::~SqliteStore() {
    // The game is closing: no frame waits any more, so the save that waits may wait its turn.
    if (!pending_.empty() && runInTransaction(&pending_, false, "save to", true) == SQLITE_BUSY)
        log::error("the save store " + path_ +
                   " is still locked by another program; the last save was not kept");
    for (sqlite3_stmt* st : {selectAll_, upsert_, deleteAll_, begin_, commit_, rollback_})
        sqlite3_finalize(st);
    sqlite3_close_v2(db_);
}

bool SqliteStore::prepareStatements(std::string* error, int* code) {
    struct Item {
        sqlite3_stmt** target;
        const char* sql;
    };
    const Item all[] = {
        {&selectAll_, "SELECT key, value FROM prefs"},
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (const Item& item : all) {
        const int rc =
            sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.target, nullptr);
        if (rc != SQLITE_OK) {
            *error = errorText(db_, rc);
            *code = rc;
            return false;
        }
    }
    return true;
}

SqliteStore::OpenResult SqliteStore::open(const std::string& path) {
    OpenResult result;
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        std::string why;
        Verdict verdict = tryOpen(path, Access::Write, &db, &why);
        if (verdict == Verdict::Ok) {
            std::unique_ptr<SqliteStore> store(new SqliteStore(path, db, false));
            int code = SQLITE_OK;
            if (store->prepareStatements(&why, &code)) {
                result.store = std::move(store);
                return result;
            }
            verdict = isDamageCode(code) ? Verdict::Damaged : Verdict::Failed;
            sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            store.reset();
        }
        if (verdict == Verdict::Failed || attempt == 1) {
            result.error = "cannot open the save store " + path + ": " + why;
            return result;
        }
        const std::string aside = asideName(path);
        std::string moveError;
        if (!moveAside(path, aside, &moveError)) {
            result.error = "the save store " + path + " is damaged (" + why +
                           ") and cannot be moved aside: " + moveError;
            return result;
        }
        result.keptAsidePath = aside;
        log::error("the save store " + path + " is damaged (" + why + "); it was kept as " + aside +
                   " and the game starts with default values");
    }
    return result;
}

std::string SqliteStore::keepAside(const std::string& path, std::string* error,
                                   const std::string& why) {
    const std::string aside = asideName(path, why);
    std::string moveError;
    if (!moveAside(path, aside, &moveError)) {
        if (error) *error = moveError;
        return {};
    }
    return aside;
}

SqliteStore::OpenResult SqliteStore::openReadOnly(const std::string& path) {
    OpenResult result;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        result.absent = true;
        return result;
    }
    // Reading never creates a file: SQLite would make the journal and its shared index beside
    // the store even for a read-only connection, and leave them there. With nothing in a
    // journal (none, or an empty one left by an open that failed on a full disk) the file alone
    // is the store. A journal with saves in it (a game that runs, or did not close) is read with
    // the file; when it cannot be (a folder or a disk that takes nothing for its shared index),
    // the file alone gives the save as of its last checkpoint.
    sqlite3* db = nullptr;
    std::string why;
    Verdict verdict = Verdict::Failed;
    if (journalHoldsData(path)) {
        verdict = tryOpen(path, Access::Read, &db, &why);
        if (verdict == Verdict::Failed)
            log::warning("the journal of the save store " + path + " cannot be read (" + why +
                         "); the save as of its last checkpoint is used");
    }
    if (verdict == Verdict::Failed) verdict = tryOpen(path, Access::FileOnly, &db, &why);
    if (verdict != Verdict::Ok) {
        result.error = (verdict == Verdict::Damaged ? "the save store " + path + " is damaged: "
                                                    : "cannot open the save store " + path + ": ") +
                       why;
        return result;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(path, db, true));
    // A database without the table (an empty file) reads as an empty store.
    if (tableExists(db)) {
        const int rc = sqlite3_prepare_v3(db, "SELECT key, value FROM prefs", -1,
                                          SQLITE_PREPARE_PERSISTENT, &store->selectAll_, nullptr);
        if (rc != SQLITE_OK) {
            result.error =
                "the save store " + path + " is damaged: not a save store: " + errorText(db, rc);
            return result;
        }
    }
    result.store = std::move(store);
    return result;
}

StoreValues SqliteStore::readAll() {
    StoreValues values;
    if (!selectAll_) return values;
    int rc;
    while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(selectAll_, 0);
        if (!keyText) continue;
        std::string key(reinterpret_cast<const char*>(keyText),
                        static_cast<size_t>(sqlite3_column_bytes(selectAll_, 0)));
        switch (sqlite3_column_type(selectAll_, 1)) {
            case SQLITE_INTEGER:
                values.put(std::move(key), sqlite3_column_int64(selectAll_, 1));
                break;
            case SQLITE_TEXT: {
                const unsigned char* text = sqlite3_column_text(selectAll_, 1);
                const auto size = static_cast<size_t>(sqlite3_column_bytes(selectAll_, 1));
                values.put(std::move(key), std::string(reinterpret_cast<const char*>(text), size));
                break;
            }
            default:
                log::warning("store: key \"" + key +
                             "\" holds neither an integer nor a text; it reads as absent");
                break;
        }
    }
    sqlite3_reset(selectAll_);
    if (rc != SQLITE_DONE) {
        log::error("cannot read the save store " + path_ + ": " + errorText(db_, rc) +
                   "; default values are used");
        return StoreValues();
    }
    return values;
}

bool SqliteStore::commit(const StoreBatch& batch) {
    // A store opened for reading only was announced as such when it was opened; a save through
    // it is refused without another line each time.
    if (readOnly_) return false;
    StoreBatch all = pending_;  // a delayed save goes first; this one's values win
    all.append(batch);
    // However long the lock lasts, what waits is one value a key.
    if (!pending_.empty()) all.keepLatestOnly();
    const int rc = runInTransaction(&all, false, "save to", false);
    if (rc == SQLITE_BUSY) {
        pending_ = std::move(all);
        if (!delayed_)
            log::warning("the save store " + path_ +
                         " is locked by another program; saving is delayed until it is free");
        delayed_ = true;
        return false;
    }
    // Written, or failed and reported: nothing waits any more.
    pending_.clear();
    if (rc == SQLITE_OK && delayed_) log::info("the save store " + path_ + " takes saves again");
    delayed_ = false;
    return rc == SQLITE_OK;
}

bool SqliteStore::retryPending() {
    if (pending_.empty()) return true;
    return commit(StoreBatch());
}

bool SqliteStore::deleteAll() {
    if (readOnly_) return false;
    int rc = runInTransaction(nullptr, true, "clear", false);
    if (rc == SQLITE_BUSY) {
        reportFailure("cannot clear the save store " + path_ +
                      ": it is locked by another program; nothing was cleared");
        return false;
    }
    if (rc == SQLITE_OK) pending_.clear();  // what waited is erased with the rest
    return rc == SQLITE_OK;
}

int SqliteStore::runInTransaction(const StoreBatch* batch, bool deleteEverything, const char* what,
                                  bool wait) {
    const std::string action = std::string("cannot ") + what + " the save store " + path_ + ": ";
    auto stepDone = [&](sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    // Taking the write lock is the one step another program can hold up.
    sqlite3_busy_timeout(db_, wait ? kBusyTimeoutMs : 0);
    int rc = stepDone(begin_);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if ((rc & 0xff) == SQLITE_BUSY) return SQLITE_BUSY;
    if (rc == SQLITE_OK && deleteEverything) rc = stepDone(deleteAll_);
    if (rc == SQLITE_OK && batch) {
        for (const auto& [key, value] : batch->entries()) {
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const int64_t* i = std::get_if<int64_t>(&value)) {
                sqlite3_bind_int64(upsert_, 2, *i);
            } else {
                const std::string& s = std::get<std::string>(value);
                sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            rc = stepDone(upsert_);
            sqlite3_clear_bindings(upsert_);
            if (rc != SQLITE_OK) break;
        }
    }
    if (rc == SQLITE_OK) rc = stepDone(commit_);
    if (rc != SQLITE_OK) {
        const std::string message = action + errorText(db_, rc) + "; nothing of this save was kept";
        if (!sqlite3_get_autocommit(db_)) stepDone(rollback_);
        reportFailure(message);
        return (rc & 0xff) == SQLITE_BUSY ? SQLITE_ERROR : rc;
    }
    if (failing_) log::info("the save store " + path_ + " takes saves again");
    failing_ = false;
    flushStorage();
    return SQLITE_OK;
}

void SqliteStore::reportFailure(const std::string& message) {
    if (!failing_) log::error(message);
    failing_ = true;
}

}  // namespace eng
