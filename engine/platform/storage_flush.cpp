#include "engine/platform/storage_flush.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// The page's ironhiveStorage (web/storage.js) keeps IndexedDB in step with the files.
// clang-format off
EM_JS(void, ih_flush_storage, (), {
    if (typeof ironhiveStorage !== "undefined") ironhiveStorage.flush();
});
// clang-format on
#endif

namespace eng {

void flushStorage() {
#if defined(__EMSCRIPTEN__)
    ih_flush_storage();
#endif
}

}  // namespace eng
