#pragma once
// The persistent key-value store of integers and strings that the game keeps between runs.
//
// Reads return one consistent view of every key (`readAll`). Writes go in batches: a batch
// collects values in memory and `commit` writes all of them in one transaction, durable when it
// returns true; after a crash or a kill at any moment the store holds either every value of the
// batch or none of them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

// A stored value: an integer or a text. Integers are kept as 64-bit numbers by the store.
using StoreValue = std::variant<int64_t, std::string>;

// Values to be written together. Later values for the same key win.
class StoreBatch {
  public:
    void setInt(std::string key, int value) { entries_.emplace_back(std::move(key), value); }
    void setString(std::string key, std::string value) {
        entries_.emplace_back(std::move(key), std::move(value));
    }
    // Every value of `later` after these (so that its values win).
    void append(const StoreBatch& later) {
        entries_.insert(entries_.end(), later.entries_.begin(), later.entries_.end());
    }
    // Keeps one entry a key, the last one, in the order the keys first came.
    void keepLatestOnly() {
        std::map<std::string_view, size_t> last;
        for (size_t i = 0; i < entries_.size(); ++i) last[entries_[i].first] = i;
        std::vector<size_t> order;  // the last entry of each key, by the key's first place
        for (const auto& entry : entries_) {
            auto it = last.find(entry.first);
            if (it == last.end()) continue;
            order.push_back(it->second);
            last.erase(it);
        }
        std::vector<std::pair<std::string, StoreValue>> kept;
        kept.reserve(order.size());
        for (size_t i : order) kept.push_back(std::move(entries_[i]));
        entries_ = std::move(kept);
    }
    const std::vector<std::pair<std::string, StoreValue>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

  private:
    std::vector<std::pair<std::string, StoreValue>> entries_;
};

// Every key of the store at one moment.
class StoreValues {
  public:
    void put(std::string key, StoreValue value) { values_[std::move(key)] = std::move(value); }
    bool contains(std::string_view key) const { return values_.find(key) != values_.end(); }
    size_t size() const { return values_.size(); }
    const std::map<std::string, StoreValue, std::less<>>& all() const { return values_; }

    // The integer under `key`; nothing when the key is absent. A key holding a text or an
    // integer outside the int range also reads as absent, with a warning line.
    std::optional<int> getInt(std::string_view key) const;
    // The text under `key`; nothing when the key is absent. A key holding an integer also reads
    // as absent, with a warning line.
    std::optional<std::string> getString(std::string_view key) const;

  private:
    std::map<std::string, StoreValue, std::less<>> values_;
};

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    // One consistent view of every key. A store that cannot be read gives an empty view (and
    // an error line).
    virtual StoreValues readAll() = 0;
    // Writes the whole batch in one transaction and flushes it to disk. False (with an error
    // line) when nothing of it was written.
    virtual bool commit(const StoreBatch& batch) = 0;
    // Erases every key, in one transaction.
    virtual bool deleteAll() = 0;
    // A store another program holds locked does not make a save wait: the batch waits in memory
    // (commit returns false) and goes with the next commit or with this call, which the game
    // makes every second. True when nothing waits any more.
    virtual bool retryPending() { return true; }
    // Where the values live, for log lines ("memory" for a store that keeps nothing).
    virtual std::string location() const = 0;
};

}  // namespace eng
