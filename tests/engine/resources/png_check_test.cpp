// What reaches the picture decoder: only a PNG whose chunks are sound. The decoder itself
// trusts their order and lengths (a first image-data chunk of length 0 made it offset a null
// pointer), and it would read any other format it knows.

#include "engine/resources/png_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/capture.h"
#include "engine/resources/resources.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Chunk {
    std::string type;
    Bytes body;
};

// A picture cut into its chunks and put together again (the checksums are kept as zeros: the
// decoder does not read them).
std::vector<Chunk> chunksOf(const Bytes& png) {
    std::vector<Chunk> out;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t n =
            uint32_t(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        out.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8),
                       Bytes(png.begin() + at + 8, png.begin() + at + 8 + n)});
        at += 12 + n;
    }
    return out;
}

Bytes join(const std::vector<Chunk>& chunks) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Chunk& c : chunks) {
        const uint32_t n = static_cast<uint32_t>(c.body.size());
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(n >> s));
        out.insert(out.end(), c.type.begin(), c.type.end());
        out.insert(out.end(), c.body.begin(), c.body.end());
        out.insert(out.end(), 4, 0);
    }
    return out;
}

size_t indexOf(const std::vector<Chunk>& chunks, const std::string& type) {
    for (size_t i = 0; i < chunks.size(); ++i)
        if (chunks[i].type == type) return i;
    return chunks.size();
}

const Bytes kPixels = {255, 0, 0, 255, 0, 255, 0, 128};  // 2 x 1

TEST(PngCheck, OnlySoundPngsReachTheDecoder) {
    const Bytes good = eng::encodePng(2, 1, kPixels);
    const std::vector<Chunk> parts = chunksOf(good);
    ASSERT_EQ(parts.front().type, "IHDR");
    const size_t idat = indexOf(parts, "IDAT");
    ASSERT_LT(idat, parts.size());
    auto edited = [&](auto change) {
        std::vector<Chunk> c = parts;
        change(c);
        return join(c);
    };
    // A 1 x 1 BMP: the decoder reads it, the game's pictures are PNGs only.
    const Bytes bmp = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1, 0,
                       0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0, 0,
                       0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0};
    struct Case {
        const char* what;
        Bytes bytes;
        bool loads;
    };
    const Case cases[] = {
        {"as written", good, true},
        {"an empty image-data chunk after the data", edited([&](auto& c) {
             c.insert(c.begin() + idat + 1, Chunk{"IDAT", {}});
         }),
         true},
        {"an ancillary chunk of its own", edited([&](auto& c) {
             c.insert(c.begin() + 1, Chunk{"tEXt", {'a', 0, 'b'}});
         }),
         true},
        {"an empty image-data chunk before the data", edited([&](auto& c) {
             c.insert(c.begin() + idat, Chunk{"IDAT", {}});
         }),
         false},
        {"no IEND", edited([&](auto& c) { c.pop_back(); }), false},
        {"IHDR not first", edited([&](auto& c) { std::swap(c[0], c[idat]); }), false},
        {"a critical chunk the format lacks", edited([&](auto& c) {
             c.insert(c.begin() + 1, Chunk{"QQQQ", {1, 2}});
         }),
         false},
        {"a palette picture without a palette", edited([&](auto& c) { c[0].body[9] = 3; }), false},
        {"a bit depth the colour type lacks", edited([&](auto& c) { c[0].body[8] = 4; }), false},
        {"a chunk longer than the file", Bytes(good.begin(), good.end() - 20), false},
        {"a BMP", bmp, false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(eng::checkPngStructure(c.bytes.data(), c.bytes.size(), &why), c.loads)
            << c.what << ": " << why;
        EXPECT_EQ(eng::loadPngFromMemory(c.bytes.data(), c.bytes.size(), "case") != nullptr,
                  c.loads)
            << c.what;
        int w = 0, h = 0;
        EXPECT_EQ(eng::readPictureSize(c.bytes.data(), c.bytes.size(), w, h), c.loads) << c.what;
    }
}

}  // namespace
