/*
 * Caps glibc's allocator at one arena through mallopt, unless MALLOC_ARENA_MAX exists in the
 * environment, even with an empty value.
 */
#include "engine/platform/malloc_arenas.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void shareMallocArenas() {
#if defined(__GLIBC__)
    if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace eng
