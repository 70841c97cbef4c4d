#include "engine/store/prefs_store.h"

#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

std::unique_ptr<KeyValueStore>& current() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

std::string& storeFileName() {
    static std::string name = "prefs.sqlite";
    return name;
}

}  // namespace

std::string defaultPrefsStorePath() {
    return paths::dataDir() + "/" + storeFileName();
}

void setPrefsStoreFileName(std::string name) {
    storeFileName() = std::move(name);
}

std::unique_ptr<KeyValueStore> openStoreOrMemory(const std::string& path) {
    SqliteStore::OpenResult opened = SqliteStore::open(path);
    if (opened.store) return std::move(opened.store);
    // A save that cannot be written can still be read (a data directory or save file the game
    // may not write to, a full disk): the district is resumed and played; only saving is
    // impossible, and one warning says so.
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    const bool readOnly = ::access(parent.empty() ? "." : parent.c_str(), W_OK) != 0 ||
                          (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0);
    SqliteStore::OpenResult ro = SqliteStore::openReadOnly(path);
    if (ro.store || (ro.absent && readOnly)) {
        std::string cause = "read-only folder or file";
        const std::string prefix = "cannot open the save store " + path + ": ";
        if (!readOnly)
            cause = opened.error.rfind(prefix, 0) == 0 ? opened.error.substr(prefix.size())
                                                       : opened.error;
        log::warning("the save store " + path + " cannot be written (" +
                     (ro.absent ? "no save yet, " : "the save is resumed, ") + cause +
                     "); this run plays without saving");
        if (ro.store) return std::move(ro.store);
        return std::make_unique<MemoryStore>();
    }
    log::error(opened.error + "; this run keeps its progress in memory only");
    return std::make_unique<MemoryStore>();
}

KeyValueStore& prefsStore() {
    auto& store = current();
    if (!store) store = openStoreOrMemory(defaultPrefsStorePath());
    return *store;
}

std::string keepPrefsStoreAside(const std::string& why) {
    auto& store = current();
    if (store && !dynamic_cast<SqliteStore*>(store.get())) {
        store->deleteAll();
        return {};
    }
    const std::string path = store ? store->location() : defaultPrefsStorePath();
    store.reset();  // closed, so that its file can move
    std::string error;
    const std::string aside = SqliteStore::keepAside(path, &error, why);
    if (aside.empty()) {
        // It stays where it is; emptied, it cannot hold the unusable values any more.
        log::error("the save store " + path + " cannot be kept aside (" + error +
                   "); it is emptied instead");
        prefsStore().deleteAll();
        return {};
    }
    log::error("the save store " + path + " was kept as " + aside +
               " and the game starts with default values");
    return aside;
}

void setPrefsStore(std::unique_ptr<KeyValueStore> store) {
    current() = std::move(store);
}

void closePrefsStore() {
    current().reset();
}

}  // namespace eng
