#pragma once
// Screenshots: a framebuffer read back and written as a PNG.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// RGBA rows, top row first. False when the file cannot be written.
bool writePng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba);
// Reads the framebuffer (alpha forced to 255) and writes it. False on failure.
bool captureToPng(uint32_t framebuffer, int width, int height, const std::string& file);

}  // namespace eng
