// ironhive --print-save: every registered save key with its stored value (its default when the
// store lacks it), one "key=value" line each, in registration order. The store is opened for
// reading only and never changed, a damaged one included.

#include <cstdio>
#include <string>

#include "app/commands.h"
#include "engine/platform/printable_text.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/store/sqlite_store.h"
#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PlayerPrefMigration.h"
#include "game/persistence/PlayerPrefTable.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"

namespace app {

int runPrintSave(const Options&) {
    const std::string path = eng::defaultPrefsStorePath();
    eng::SqliteStore::OpenResult opened = eng::SqliteStore::openReadOnly(path);
    if (!opened.store && !opened.absent) {
        std::fprintf(stderr, "ironhive: %s\n", opened.error.c_str());
        return 1;
    }
    eng::MemoryStore empty;
    eng::KeyValueStore* store = &empty;
    if (opened.store) store = opened.store.get();

    ih::PrsCore_PlayerPrefs prefs(store);
    prefs.InitComp();
    if (!opened.store)
        std::fprintf(stderr, "ironhive: there is no save at %s; every key shows its default\n",
                     path.c_str());
    const eng::StoreValues stored = store->readAll();
    if (!ih::PlayerPrefMigration::IsReadable(prefs.LoadedVersion())) {
        // A newer game's save: shown as it is stored, which the game itself would not read.
        std::fprintf(stderr,
                     "ironhive: the save at %s was written by a newer version of the game\n",
                     path.c_str());
        prefs.ReadItems(stored);
    }
    // The installation's identity is made at the first save; until then there is none to show
    // (the default would be a new random one on every call).
    const bool hasGuid = opened.store && stored.contains(ih::PlayerPrefKey::GameGuid.name);
    // An older save shows the version it was written in, not the one it is read as.
    const int version = prefs.LoadedVersion();
    if (version >= 1 && version < ih::PlayerPrefMigration::Current)
        prefs.Get_PreItemInt(ih::PlayerPrefKey::SaveVersion)->curValue = version;
    for (const ih::PlayerPrefTableRow& row : ih::PlayerPrefTable::Rows()) {
        const std::string key = row.key;
        if (row.isInt)
            std::printf("%s=%d\n", row.key, prefs.Get_PreItemInt(key)->curValue);
        else
            std::printf("%s=%s\n", row.key,
                        row.isGuid && !hasGuid
                            ? ""
                            : eng::printableText(prefs.Get_PreItemStr(key)->curValue).c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace app
