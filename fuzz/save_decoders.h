#pragma once
// The save decoders behind one switch, shared by the save fuzz target and the decoder benchmark.

#include <cstdint>
#include <string_view>

namespace fuzz {

constexpr int kSaveDecoderCount = 10;
// Runs decoder `which` (taken modulo kSaveDecoderCount) on `text`; returns how many records or
// values it produced, so that a benchmark's work is not optimised away.
size_t decodeSave(uint8_t which, std::string_view text);

}  // namespace fuzz
