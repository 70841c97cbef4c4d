#pragma once
// Arithmetic on sizes, counts and offsets read from files: every sum and product is checked,
// so that a huge value in a damaged file is refused instead of wrapping around to a small one
// that passes a bounds check.

#include <cstddef>
#include <optional>

namespace eng::checked {

inline std::optional<size_t> add(size_t a, size_t b) {
    size_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
    return r;
}

inline std::optional<size_t> mul(size_t a, size_t b) {
    size_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
    return r;
}

// True when [offset, offset + length) lies inside a range of `size` bytes.
inline bool fits(size_t offset, size_t length, size_t size) {
    const std::optional<size_t> end = add(offset, length);
    return end && *end <= size;
}

// Pictures the engine accepts: at most 8192 pixels a side, 64 million pixels in all.
constexpr int kMaxImageSide = 8192;
constexpr size_t kMaxImagePixels = size_t(64) << 20;
inline bool imageSizeAcceptable(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           static_cast<size_t>(width) * static_cast<size_t>(height) <= kMaxImagePixels;
}

}  // namespace eng::checked
