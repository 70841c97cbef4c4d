#pragma once
// Outside text shown in a log or error line: control characters and bytes that are not UTF-8
// written as \xNN, and a long text cut short, so that a damaged file cannot flood or garble the
// line that reports it.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// `text` with every control character (and DEL) as \xNN; invalid UTF-8 bytes as \xNN too.
std::string printableText(std::string_view text);
// The same, cut after `maxChars` characters of the original with "... (N bytes)" added.
std::string printableExcerpt(std::string_view text, size_t maxChars = 80);

}  // namespace eng
