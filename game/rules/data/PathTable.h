#pragma once
// A compile-time table from a game code (a model, a kind, a type) to a resource path.

#include <array>
#include <cstddef>
#include <string_view>

namespace ih::paths {

struct KeyPath {
    int key;
    std::string_view path;
};

// The path stored under key; empty when the table has no such key.
template <size_t N>
constexpr std::string_view find(const KeyPath (&table)[N], int key) {
    for (const auto& r : table)
        if (r.key == key) return r.path;
    return {};
}

// No key appears twice (a second row would never be found).
template <size_t N>
constexpr bool hasUniqueKeys(const KeyPath (&table)[N]) {
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (table[i].key == table[j].key) return false;
    return true;
}

}  // namespace ih::paths
