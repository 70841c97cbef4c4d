#pragma once
// The process-wide store the game's preferences live in. By default it is the SQLite file
// "prefs.sqlite" in the user data directory (eng::paths::dataDir()), opened at the first use;
// when that file cannot be used the game still runs on a store in memory, and an error line
// says that progress will not be kept. Tests and tools put their own store in its place.

#include <memory>
#include <string>

#include "engine/store/key_value_store.h"

namespace eng {

// eng::paths::dataDir() + "/" + the store's file name ("prefs.sqlite" unless the run chose
// another with setPrefsStoreFileName).
std::string defaultPrefsStorePath();
// The file in the data directory that prefsStore() opens from its next first use on, and opens
// again after keepPrefsStoreAside or closePrefsStore.
void setPrefsStoreFileName(std::string name);
// The store, opened on first use.
KeyValueStore& prefsStore();
// Puts `store` in place of the current one (the old one is closed).
void setPrefsStore(std::unique_ptr<KeyValueStore> store);
// Closes the current store; the next prefsStore() opens the default file again.
void closePrefsStore();
// The store's values cannot be used (they name things that do not exist, or were written by a
// newer game): its file is kept aside, untouched, as "<file>.<why>-<UTC time>" (one error line)
// and the next use opens a fresh, empty file. A store that is not a file (in memory, a test's)
// is emptied. Returns where the file went, or an empty text when no file was kept.
std::string keepPrefsStoreAside(const std::string& why = "damaged");
// Opens the SQLite store at `path`, or a store in memory (with an error line) when the file
// cannot be used.
std::unique_ptr<KeyValueStore> openStoreOrMemory(const std::string& path);

}  // namespace eng
