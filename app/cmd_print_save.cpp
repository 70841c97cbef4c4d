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
    // The installation's identity is made at the first save; until then there is none to show
    // (the default would be a new random one on every call).
    const bool hasGuid = opened.store && store->readAll().contains(ih::PlayerPrefKey::GameGuid);
    for (const std::string& key : prefs.RegisteredKeys()) {
        if (const ih::PrefItemInt* i = prefs.Get_PreItemInt(key))
            std::printf("%s=%d\n", key.c_str(), i->curValue);
        else if (const ih::PrefItemStr* s = prefs.Get_PreItemStr(key))
            std::printf("%s=%s\n", key.c_str(),
                        key == ih::PlayerPrefKey::GameGuid && !hasGuid
                            ? ""
                            : eng::printableText(s->curValue).c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace app
