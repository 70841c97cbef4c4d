#pragma once
// UTF-8 to code points. Malformed bytes become U+FFFD instead of being skipped silently or read
// past the end.

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

void decodeUtf8(std::string_view text, std::vector<uint32_t>& out);

}  // namespace eng
