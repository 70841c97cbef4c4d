/*
 * Chooses one of two save file names from the developer flag and the district id, and passes it to
 * the engine's prefs store.
 */
#include "app/save_store.h"

#include "engine/store/prefs_store.h"
#include "game/districts/PrsCore_Districts.h"

namespace app {

const char* saveStoreFile(const Options& o) {
    const bool testDistrict = o.district && ih::PrsCore_Districts::IsTestDistrict(*o.district);
    return o.dev || testDistrict ? kDeveloperStoreFile : kPlayerStoreFile;
}

void chooseSaveStore(const Options& o) {
    eng::setPrefsStoreFileName(saveStoreFile(o));
}

}  // namespace app
