#pragma once
// A TrueType font from outside is checked whole before the rasteriser sees it: stb_truetype
// trusts every offset, count and index of the file once the font opens, so a truncated file or
// a few flipped bytes would make it read past the data, recurse for ever or trip its asserts.
// Every table and every glyph it can reach is walked here with bounds checks.

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

// True when `data` is a TrueType (glyf) font that stb_truetype can read safely; otherwise
// false with `why` saying what is wrong.
bool checkTrueTypeFont(const uint8_t* data, size_t size, std::string* why);

}  // namespace eng
