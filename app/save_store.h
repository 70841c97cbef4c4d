#pragma once
// Which save store a run plays on. Developer mode and the test districts (ids 900 to 999) keep
// a store of their own beside the player's, so that trying something out never overwrites the
// player's progress; --print-save --dev shows it.

#include "app/options.h"

namespace app {

inline constexpr const char* kPlayerStoreFile = "prefs.sqlite";
inline constexpr const char* kDeveloperStoreFile = "prefs-dev.sqlite";

// The store file, in the data directory, of a run with these options.
const char* saveStoreFile(const Options& o);
// Makes that file the process-wide store (before its first use).
void chooseSaveStore(const Options& o);

}  // namespace app
