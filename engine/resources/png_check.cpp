/*
 * Walks the chunks of a PNG held in memory and accepts it only when the chunk layout is sound,
 * without decoding pixels or verifying checksums. checkPngStructure matches the signature, then
 * steps from chunk to chunk, with checkHeader judging the first one and a few flags recording
 * which chunks have gone by. The colour type read from the header decides later whether image data
 * must follow a palette. The first broken rule ends the walk through fail, which stores the reason
 * if the caller gave a string.
 */
#include "engine/resources/png_check.h"

#include <cstring>

namespace eng {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFFu;  // the format's own limit

uint32_t be32(const uint8_t* p) {
    // Each byte is widened before its shift, so a high first byte cannot run into a signed int's
    // sign bit. Bytes 00 00 00 0D give 13.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

bool isLetter(uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The bit depths each colour type allows.
bool depthFits(uint8_t colourType, uint8_t depth) {
    switch (colourType) {
        case 0:  // grey
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:  // palette
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:  // RGB
        case 4:  // grey and alpha
        case 6:  // RGBA
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

bool fail(std::string* why, const std::string& what) {
    if (why) *why = what;
    return false;
}

bool checkHeader(const uint8_t* d, uint32_t length, uint8_t* colourType, std::string* why) {
    // This test has to come first: the reads below reach d[12]. colourType is written only once
    // every field has passed.
    if (length != 13) return fail(why, "the IHDR chunk is not 13 bytes long");
    const uint32_t w = be32(d), h = be32(d + 4);
    if (w == 0 || h == 0 || w > kMaxChunkLength || h > kMaxChunkLength)
        return fail(why, "the picture's size is out of range");
    if (!depthFits(d[9], d[8])) return fail(why, "the bit depth does not fit the colour type");
    if (d[10] != 0 || d[11] != 0 || d[12] > 1)
        return fail(why, "unknown compression, filter or interlace method");
    *colourType = d[9];
    return true;
}

}  // namespace

bool checkPngStructure(const uint8_t* data, size_t size, std::string* why) {
    if (!data || size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0)
        return fail(why, "not a PNG");
    size_t at = sizeof kSignature;
    bool first = true, palette = false, imageData = false;
    uint8_t colourType = 0;
    while (true) {
        // A chunk takes at least 12 bytes: length, type and checksum, 4 each. `at` never exceeds
        // size, so the subtraction cannot wrap.
        if (size - at < 12) return fail(why, "the file ends inside a chunk (no IEND)");
        const uint32_t length = be32(data + at);
        const uint8_t* type = data + at + 4;
        // Compared with what remains rather than added to `at`, so a huge length cannot overflow.
        // With size 33 and at 8, 13 bytes of body are left, exactly an IHDR.
        if (length > kMaxChunkLength || length > size - at - 12)
            return fail(why, "a chunk runs past the end of the file");
        if (!isLetter(type[0]) || !isLetter(type[1]) || !isLetter(type[2]) || !isLetter(type[3]))
            return fail(why, "a chunk type is not four letters");
        const uint8_t* body = data + at + 8;
        // Bit 0x20 is the lower-case bit of an ASCII letter: 'I' (0x49) marks a critical chunk,
        // 't' (0x74) an optional one, which is stepped over when unknown.
        const bool critical = (type[0] & 0x20) == 0;
        if (first) {
            if (std::memcmp(type, "IHDR", 4) != 0) return fail(why, "the first chunk is not IHDR");
            if (!checkHeader(body, length, &colourType, why)) return false;
            first = false;
        } else if (std::memcmp(type, "IHDR", 4) == 0) {
            return fail(why, "a second IHDR chunk");
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            if (palette || imageData) return fail(why, "a PLTE chunk out of place");
            if (length == 0 || length % 3 != 0 || length > 3 * 256)
                return fail(why, "the palette's length is not 1 to 256 colours");
            palette = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (colourType == 3 && !palette) return fail(why, "image data before the palette");
            if (!imageData && length == 0) return fail(why, "the first IDAT chunk is empty");
            imageData = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            if (!imageData) return fail(why, "no image data");
            if (length != 0) return fail(why, "the IEND chunk is not empty");
            return true;
        } else if (critical) {
            return fail(why, "a critical chunk the format does not define");
        }
        at += 12 + static_cast<size_t>(length);
    }
}

}  // namespace eng
