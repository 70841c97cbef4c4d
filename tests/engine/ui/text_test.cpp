/*
 * Checks UTF-8 decoding, estimated widths and line breaking. The expected widths rest on 0.55 of
 * the font size per code point, whatever the letter.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/ui/text_measurer.h"
#include "engine/ui/ui_system.h"

namespace {

TEST(TextTest, Utf8DecodesTurkishLettersAndReplacesBrokenBytes) {
    EXPECT_EQ(eng::decodeUtf8("ğüşıöçĞÜŞİÖÇ"), U"ğüşıöçĞÜŞİÖÇ");
    EXPECT_EQ(eng::codePointCount("Işık"), 4u);
    // A lone continuation byte, a cut sequence and an overlong '/' each become one U+FFFD.
    EXPECT_EQ(eng::decodeUtf8("a\x80"
                              "b"),
              U"a\uFFFDb");
    EXPECT_EQ(eng::decodeUtf8("\xC5"), U"\uFFFD");
    // C0 can never start a valid sequence, so it and the stray AF are replaced separately.
    EXPECT_EQ(eng::decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
}

TEST(TextTest, EstimateCountsCharactersNotBytes) {
    eng::EstimatedTextMeasurer m;
    EXPECT_FLOAT_EQ(m.lineWidth("Menü", "", 20.0f), 4 * 0.55f * 20.0f);
    eng::Text t;
    t.text = "Çık\nMarket";
    t.fontSize = 10.0f;
    // The widest line counts, not the sum: "Market" gives 33, "Çık" only 16.5.
    EXPECT_FLOAT_EQ(t.preferredWidth(), 6 * 0.55f * 10.0f);
}

// At width 75, "bir iki üç" would need 100, so the line breaks before "üç". A word wider than the
// line is cut, and width 0 turns wrapping off.
TEST(TextTest, LinesBreakAtNewlinesAndBeforeWordsThatDoNotFit) {
    eng::EstimatedTextMeasurer m;  // 10 per character at size 100 / 5.5
    const float size = 10.0f / 0.55f;
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Portal 2", 0.0f, {"Portal 2"}},
        {"bir iki\nüç", 0.0f, {"bir iki", "üç"}},
        {"bir iki üç dört", 75.0f, {"bir iki", "üç dört"}},
        {"abcdefghij", 40.0f, {"abcd", "efgh", "ij"}},
        {"a\n", 100.0f, {"a", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::breakLines(c.text, c.width, "", size, m), c.lines) << c.text;
}

}  // namespace
