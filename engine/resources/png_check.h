#pragma once
// A PNG from outside is walked chunk by chunk before the decoder sees it. stb_image reads any
// picture format it knows and takes a PNG's chunks as they come: a first image-data chunk of
// length 0 makes it offset a null pointer, and a truncated or reordered file reaches paths few
// pictures exercise. Only a picture whose structure is sound PNG goes on to be decoded.

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

// True when `data` is a PNG whose chunks are whole and in order: the signature, one IHDR of a
// valid size, depth and colour type first, a palette (where the colour type needs one) before
// the image data, at least one image-data chunk with the first of them not empty, no critical
// chunk the format does not define, and IEND. Otherwise false with `why` saying what is wrong.
// Checksums are not verified: the decoder does not need them to stay safe.
bool checkPngStructure(const uint8_t* data, size_t size, std::string* why);

}  // namespace eng
