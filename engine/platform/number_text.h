#pragma once
// Reading a number that is the whole of a text, by std::from_chars' rules (no spaces, no '+',
// the C locale's '.'), for whole and floating-point types alike. Emscripten's libc++ has no
// floating-point from_chars; there fast_float, which follows the same rules, reads them.

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

#if defined(__EMSCRIPTEN__)
#include <fast_float/fast_float.h>
#endif

namespace eng {

template <class T>
bool parseNumberText(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
#if defined(__EMSCRIPTEN__)
    if constexpr (std::is_floating_point_v<T>) {
        const auto [p, ec] = fast_float::from_chars(text.data(), end, out);
        return !text.empty() && ec == std::errc() && p == end;
    } else
#endif
    {
        const auto [p, ec] = std::from_chars(text.data(), end, out);
        return !text.empty() && ec == std::errc() && p == end;
    }
}

}  // namespace eng
