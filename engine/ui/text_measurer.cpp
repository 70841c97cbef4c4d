/*
 * Converts between UTF-8 and code points, estimates text widths and breaks text into lines.
 * breakLines works on code points, so a break cannot fall inside a multibyte letter, and encodes
 * each candidate line again because the measurer takes UTF-8. Malformed bytes become U+FFFD while
 * decoding, so broken input still gets a count, a width and lines.
 */
#include "engine/ui/text_measurer.h"

namespace eng {

float TextMeasurer::lineHeight(const std::string&, float size) const {
    return size * 1.15f;
}

// Each code point has the same advance, so a two-byte letter is as wide as a one-byte one, and the
// font is ignored.
float EstimatedTextMeasurer::lineWidth(std::string_view utf8, const std::string&,
                                       float size) const {
    return static_cast<float>(codePointCount(utf8)) * kAdvance * size;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            len = 1;
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            len = 2;
            cp = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3;
            cp = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4;
            cp = b0 & 0x07;
        }
        // A stray continuation byte matches no lead pattern and leaves len at 0; a sequence cut
        // off by the end of the text fails here too, before its missing bytes are read.
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) ok = false;
            // Each continuation byte adds six bits: C5 9F starts with 5, and (5 << 6) | 0x1F gives
            // U+015F.
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by the sequence length: C0 80 decodes to 0, below the 0x80 that two
        // bytes must reach, and is refused.
        if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a valid letter right after a broken lead byte is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

size_t codePointCount(std::string_view utf8) {
    return decodeUtf8(utf8).size();
}

namespace {

void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string toUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) encode(c, out);
    return out;
}

}  // namespace

// Fills lines greedily, word by word. A maxWidth of zero or less turns wrapping off and leaves
// only the explicit newlines.
std::vector<std::string> breakLines(std::string_view utf8, float maxWidth, const std::string& font,
                                    float size, const TextMeasurer& m) {
    std::vector<std::string> lines;
    const std::u32string text = decodeUtf8(utf8);
    auto width = [&](const std::u32string& s) { return m.lineWidth(toUtf8(s), font, size); };
    std::u32string line;
    size_t i = 0;
    auto flush = [&] {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        lines.push_back(toUtf8(line));
        line.clear();
    };
    while (i <= text.size()) {
        // The end of the text closes a line just as a newline does, so empty text gives one empty
        // line and "a\n" gives "a" and an empty one.
        if (i == text.size() || text[i] == U'\n') {
            flush();
            ++i;
            if (i > text.size()) break;
            continue;
        }
        // The next word with the spaces before it.
        size_t j = i;
        while (j < text.size() && text[j] == U' ') ++j;
        while (j < text.size() && text[j] != U' ' && text[j] != U'\n') ++j;
        std::u32string piece = text.substr(i, j - i);
        // When a word moves to a new line, the spaces before it are dropped; spaces that open a
        // line in the text itself are kept if the piece fits.
        if (maxWidth > 0.0f && !line.empty() && width(line + piece) > maxWidth) {
            flush();
            while (!piece.empty() && piece.front() == U' ') piece.erase(piece.begin());
        }
        if (maxWidth > 0.0f && width(line + piece) > maxWidth) {
            for (char32_t c : piece) {  // a word wider than the line on its own
                // With letters one unit wide and a maxWidth of 3, "abcde" gives "abc", and "de"
                // stays open for the next word. An empty line takes its character unmeasured, so
                // even a width below one letter makes progress.
                if (!line.empty() && width(line + c) > maxWidth) flush();
                if (line.empty() && c == U' ') continue;
                line.push_back(c);
            }
        } else {
            line += piece;
        }
        i = j;
    }
    return lines;
}

}  // namespace eng
