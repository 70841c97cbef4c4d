#pragma once
// A store that keeps its values in memory only: the stand-in when no file can be used, and a
// quick store for tests that do not look at the disk.

#include "engine/store/key_value_store.h"

namespace eng {

class MemoryStore final : public KeyValueStore {
  public:
    StoreValues readAll() override { return values_; }
    bool commit(const StoreBatch& batch) override;
    bool deleteAll() override;
    std::string location() const override { return "memory"; }

  private:
    StoreValues values_;
};

}  // namespace eng
