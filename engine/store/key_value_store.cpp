/*
 * Looks up a key and checks the stored variant's type, returning nullopt for a missing key
 * silently and for an unusable value with a warning, so callers need one fallback.
 */
#include "engine/store/key_value_store.h"

#include <limits>

#include "engine/platform/log.h"

namespace eng {

std::optional<int> StoreValues::getInt(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const int64_t* v = std::get_if<int64_t>(&it->second);
    if (!v) {
        log::warning("store: key \"" + std::string(key) +
                     "\" holds a text where an integer is expected; it reads as absent");
        return std::nullopt;
    }
    // Compared as 64-bit numbers before the cast: with a 32-bit int, 2147483648 is rejected here,
    // where narrowing it would give -2147483648.
    if (*v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        log::warning("store: key \"" + std::string(key) + "\" holds " + std::to_string(*v) +
                     ", outside the integer range; it reads as absent");
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

std::optional<std::string> StoreValues::getString(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const std::string* v = std::get_if<std::string>(&it->second);
    if (!v) {
        log::warning("store: key \"" + std::string(key) +
                     "\" holds an integer where a text is expected; it reads as absent");
        return std::nullopt;
    }
    // Returns a copy, which stays valid after this view is gone.
    return *v;
}

}  // namespace eng
