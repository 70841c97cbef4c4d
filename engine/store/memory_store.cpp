/*
 * Applies each batch in entry order to one map, so a repeated key keeps its last value.
 */
#include "engine/store/memory_store.h"

namespace eng {

bool MemoryStore::commit(const StoreBatch& batch) {
    for (const auto& [key, value] : batch.entries()) values_.put(key, value);
    return true;
}

bool MemoryStore::deleteAll() {
    values_ = StoreValues();
    return true;
}

}  // namespace eng
