#pragma once
// Screenshots: a framebuffer read back and written as a PNG.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// RGBA rows, top row first, as the bytes of a PNG file; empty when they cannot be encoded.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);
// The same written to `file`, whole or not at all (writeFileAtomic). False, with the reason in
// `error` when it is given, when the file could not be written.
bool writePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error = nullptr);
// Reads the framebuffer (alpha forced to 255) and writes it. False on failure.
bool captureToPng(uint32_t framebuffer, int width, int height, const std::string& file,
                  std::string* error = nullptr);

}  // namespace eng
