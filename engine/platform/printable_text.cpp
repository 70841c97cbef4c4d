/*
 * Rewrites text from left to right for display: printable ASCII and valid UTF-8 sequences are
 * copied whole, and other bytes become \xNN. Both public functions go through render() and differ
 * only in the character limit.
 */
#include "engine/platform/printable_text.h"

#include <cstdio>

namespace eng {

namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
size_t utf8Length(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    unsigned min = 0;
    // 0xc0 and 0xc1 could only begin overlong forms, and bytes above 0xf4 would pass U+10FFFF.
    if (b >= 0xc2 && b <= 0xdf) {
        n = 2;
        min = 0x80;
    } else if (b >= 0xe0 && b <= 0xef) {
        n = 3;
        min = 0x800;
    } else if (b >= 0xf0 && b <= 0xf4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    // The shift leaves the lead byte's payload bits: for c3 a9 the mask is 0x1f, giving 3, and the
    // loop then makes 0xe9.
    unsigned cp = b & (0x7f >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3f);
    }
    // `min` rejects overlong forms, such as e0 80 80, which decodes to 0; surrogates are not valid
    // in UTF-8.
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

void appendEscaped(std::string& out, unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", c);
    out += buf;
}

std::string render(std::string_view text, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    size_t i = 0;
    while (i < text.size() && chars < maxChars) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f)
                appendEscaped(out, c);
            else
                out += static_cast<char>(c);
            ++i;
        } else if (const size_t n = utf8Length(text, i)) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            // Only one byte is consumed, so a valid character right after a broken sequence is
            // still recognised.
            appendEscaped(out, c);
            ++i;
        }
        // An escape counts as one character though it writes four, so the output can be longer
        // than maxChars.
        ++chars;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace

std::string printableText(std::string_view text) {
    // Each step consumes at least one byte, so this limit never cuts the text.
    return render(text, text.size());
}

std::string printableExcerpt(std::string_view text, size_t maxChars) {
    return render(text, maxChars);
}

}  // namespace eng
