// Glyph atlases, UTF-8 and text layout.

#include "engine/render/font.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(eng::measureText(f, 20, "abc").x, 0.0f);
}

}  // namespace
