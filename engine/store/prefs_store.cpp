#include "engine/store/prefs_store.h"

#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"

namespace eng {

namespace {

std::unique_ptr<KeyValueStore>& current() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

std::string defaultPrefsStorePath() {
    return paths::dataDir() + "/prefs.sqlite";
}

std::unique_ptr<KeyValueStore> openStoreOrMemory(const std::string& path) {
    SqliteStore::OpenResult opened = SqliteStore::open(path);
    if (opened.store) return std::move(opened.store);
    log::error(opened.error + "; this run keeps its progress in memory only");
    return std::make_unique<MemoryStore>();
}

KeyValueStore& prefsStore() {
    auto& store = current();
    if (!store) store = openStoreOrMemory(defaultPrefsStorePath());
    return *store;
}

void setPrefsStore(std::unique_ptr<KeyValueStore> store) {
    current() = std::move(store);
}

void closePrefsStore() {
    current().reset();
}

}  // namespace eng
