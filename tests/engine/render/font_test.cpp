// Glyph atlases, UTF-8 and text layout.

#include "engine/render/font.h"

#include <gtest/gtest.h>

#include "engine/platform/bounded_file.h"
#include "engine/render/text_mesh.h"
#include "engine/render/utf8.h"

namespace {

TEST(Utf8, DecodesTurkishLettersAndReplacesMalformedBytes) {
    std::vector<uint32_t> cps;
    eng::decodeUtf8("ğĞıİşŞçÇöÖüÜ", cps);
    const std::vector<uint32_t> want = {0x11F, 0x11E, 0x131, 0x130, 0x15F, 0x15E,
                                        0xE7,  0xC7,  0xF6,  0xD6,  0xFC,  0xDC};
    EXPECT_EQ(cps, want);
    struct Case {
        std::string bytes;
        std::vector<uint32_t> cps;
    } cases[] = {{"a\xC4", {'a', 0xFFFD}},                    // cut short
                 {"\xC0\xAF", {0xFFFD, 0xFFFD}},              // overlong
                 {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // surrogate
                 {"\xFF"
                  "b",
                  {0xFFFD, 'b'}}};
    for (const Case& c : cases) {
        eng::decodeUtf8(c.bytes, cps);
        EXPECT_EQ(cps, c.cps);
    }
}

TEST(Font, TheDefaultAtlasCoversLatin1AndLatinExtendedA) {
    auto font = eng::defaultFont();
    ASSERT_TRUE(font->valid());
    const eng::FontAtlas& a = font->atlas(16);
    for (uint32_t cp : {0x11Fu, 0x11Eu, 0x131u, 0x130u, 0x15Fu, 0x15Eu, 0xE7u, 0xC7u, 0xF6u, 0xD6u,
                        0xFCu, 0xDCu, 0xE9u, 0x17Eu, uint32_t('A')})
        EXPECT_TRUE(a.has(cp)) << std::hex << cp;
    EXPECT_EQ(&font->atlas(16), &a);  // baked once
    EXPECT_GT(a.texture->width(), 0);
}

TEST(Font, WrapsAtSpacesWithinTheWidthAndMeasuresLines) {
    auto font = eng::defaultFont();
    const glm::vec2 one = eng::measureText(*font, 20, "Işık");
    const glm::vec2 two = eng::measureText(*font, 20, "Işık\nIşık");
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_GT(two.y, one.y * 1.8f);
    eng::TextLayout l;
    eng::layoutText(*font, 20, "çok güzel bir gün", one.x * 2.2f, true, eng::HorizontalAlign::Left,
                    l);
    EXPECT_GE(l.lines, 2);
    EXPECT_LE(l.size.x, one.x * 2.2f);
    // A word longer than the line is broken inside.
    eng::layoutText(*font, 20, "şşşşşşşşşşşş", one.x, true, eng::HorizontalAlign::Left, l);
    EXPECT_GE(l.lines, 2);
}

TEST(Font, AFileThatIsNoFontIsInvalidAndHarmless) {
    eng::Font f("junk", std::vector<uint8_t>(64, 0x5A));
    EXPECT_FALSE(f.valid());
    EXPECT_FALSE(f.problem().empty());
    EXPECT_EQ(eng::measureText(f, 20, "abc").x, 0.0f);
}

std::vector<uint8_t> systemFontBytes() {
    std::vector<uint8_t> bytes;
    eng::readFileBounded("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", eng::file_limits::kFont,
                         bytes);
    return bytes;
}

// Bakes an atlas and lays text out: what the game does with every font it loads.
void useFont(const eng::Font& f) {
    eng::TextLayout l;
    eng::layoutText(f, 24, "Ağaç ŞİĞ ?", 0, false, eng::HorizontalAlign::Left, l);
    eng::layoutText(f, 9, "x", 0, false, eng::HorizontalAlign::Left, l);
}

TEST(Font, ADamagedFontIsRefusedOrHarmless) {
    const std::vector<uint8_t> good = systemFontBytes();
    ASSERT_GT(good.size(), 10000u);
    {
        eng::Font f("DejaVuSans", good);
        ASSERT_TRUE(f.valid()) << f.problem();
    }
    // Truncated copies (a download cut short) and copies with flipped bytes: each is refused
    // with a reason, or it opens and bakes without reading past its data (the sanitizer build
    // checks that).
    int refused = 0, opened = 0;
    for (size_t cut : {size_t(11), size_t(12), size_t(200), good.size() / 3, good.size() / 2}) {
        eng::Font f("cut", std::vector<uint8_t>(good.begin(), good.begin() + long(cut)));
        EXPECT_FALSE(f.valid()) << cut;
        ++refused;
    }
    {
        // The last byte may be padding: refused or harmless.
        eng::Font f("cut", std::vector<uint8_t>(good.begin(), good.end() - 1));
        if (f.valid()) useFont(f);
    }
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 60; ++round) {
        std::vector<uint8_t> bad = good;
        // Early rounds hit the table directory and the small tables, later ones anywhere.
        const size_t span = round < 30 ? std::min<size_t>(bad.size(), 4096) : bad.size();
        for (int k = 0; k < 4; ++k) bad[next() % span] ^= uint8_t(1u << (next() % 8));
        eng::Font f("flipped", std::move(bad));
        if (f.valid()) {
            useFont(f);
            ++opened;
        } else {
            EXPECT_FALSE(f.problem().empty());
            ++refused;
        }
    }
    EXPECT_GT(refused, 6);
}

}  // namespace
