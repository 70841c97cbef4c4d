// The readers of position and colour texts see saved and hand-written text: whatever they are
// given, they answer with a value or the documented fall-back.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "game/rules/Lib_Tools.h"

namespace ih {
namespace {

TEST(Vector3FromString, ReadsThreeWholeNumbers) {
    const struct {
        const char* text;
        glm::vec3 expected;
    } cases[] = {
        {"(3, 0, -7)", {3, 0, -7}},
        {"3,0,-7", {3, 0, -7}},
        {" ( 12 ,\t-4 , 0 ) ", {12, -4, 0}},
        {"(1, 2, 3, 4)", {1, 2, 3}},  // parts past the third are ignored
        {"(1, 2, 3, x)", {1, 2, 3}},
        {"((1)),(2),(3)", {1, 2, 3}},
        {"(+4, -0, 5)", {4, 0, 5}},
        {"(2147483647, -2147483648, 0)", {2147483647.0f, -2147483648.0f, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lib_Tools::Get_Vector3_From_String(c.text), c.expected) << c.text;
}

TEST(Vector3FromString, AnythingElseGivesTheZeroPosition) {
    const char* cases[] = {
        "(3,0)",
        "",
        "()",
        "(,,)",
        "(1,,3)",
        "(a, b, c)",
        "(1.5, 2, 3)",
        "(1e3, 0, 0)",
        "(99999999999, 0, 0)",
        "(--1, 0, 0)",
        "(+-1, 0, 0)",
        "(+, 0, 0)",
        "(1 2, 3, 4)",
        "(0x10, 0, 0)",
        "1,2,3x",
        "\xff\xfe,\x80,\x01",
        "(3;0;-7)",
    };
    for (const char* text : cases)
        EXPECT_EQ(Lib_Tools::Get_Vector3_From_String(text), glm::vec3(0.0f)) << text;
}

TEST(ColorFromHtml, ReadsSixOrEightHexDigits) {
    const struct {
        const char* text;
        glm::vec4 expected;
    } cases[] = {
        {"#7FFF00FF", {127 / 255.0f, 1, 0, 1}},  // opaque yellow-green
        {"#7fff00", {127 / 255.0f, 1, 0, 1}},   {"#00000080", {0, 0, 0, 128 / 255.0f}},
        {"#B70000", {183 / 255.0f, 0, 0, 1}},   {"#08FFFD", {8 / 255.0f, 1, 253 / 255.0f, 1}},
    };
    for (const auto& c : cases) {
        const glm::vec4 got = Lib_Tools::GetColorFromHtml(c.text);
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(got[i], c.expected[i]) << c.text << " " << i;
    }
}

TEST(ColorFromHtml, TextThatIsNoColourGivesOpaqueWhite) {
    const char* cases[] = {
        "",           "#",
        "7FFF00",     "7FFF00FF",
        "#7FFF0",     "#7FFF00F",
        "#7FFF00FF0", "#GG0000",
        "# 7FFF00",   "#7FFF00 ",
        "red",        "#-1FFFF",
        "##7FFF0",    "\xff\xff\xff\xff\xff\xff\xff",
    };
    for (const char* text : cases)
        EXPECT_EQ(Lib_Tools::GetColorFromHtml(text), glm::vec4(1.0f)) << text;
}

// Random text from the characters that matter to the readers: never a crash (the sanitizers
// watch), and the results keep to what the readers can give.
TEST(TextReaders, SurviveRandomText) {
    const std::string alphabet = "0123456789+-(), #abcdefABCDEFgxX.\t\n\xff";
    std::mt19937 gen(5);
    std::uniform_int_distribution<size_t> len(0, 24), pick(0, alphabet.size() - 1);
    for (int i = 0; i < 20000; ++i) {
        std::string s(len(gen), ' ');
        for (char& ch : s) ch = alphabet[pick(gen)];
        const glm::vec3 v = Lib_Tools::Get_Vector3_From_String(s);
        for (int k = 0; k < 3; ++k) ASSERT_EQ(v[k], std::floor(v[k])) << s;
        const glm::vec4 c = Lib_Tools::GetColorFromHtml(s);
        for (int k = 0; k < 4; ++k) ASSERT_TRUE(c[k] >= 0.0f && c[k] <= 1.0f) << s;
    }
}

}  // namespace
}  // namespace ih
