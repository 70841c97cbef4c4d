#pragma once
// How wide a line of text is. The renderer's fonts know it exactly and install their own
// measurer (UiSystem::setTextMeasurer); until then an estimate stands in. Also the UTF-8
// decoding and the line breaking that measuring and drawing share.

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // Width of one line (no '\n') at `size`, in the same units as `size`.
    virtual float lineWidth(std::string_view utf8, const std::string& font, float size) const = 0;
    virtual float lineHeight(const std::string& font, float size) const;
};

// 0.55 × size per character: close to the average advance of a sans-serif font.
class EstimatedTextMeasurer : public TextMeasurer {
  public:
    static constexpr float kAdvance = 0.55f;
    float lineWidth(std::string_view utf8, const std::string& font, float size) const override;
};

// Code points of a UTF-8 text; a malformed byte becomes U+FFFD and decoding goes on.
std::u32string decodeUtf8(std::string_view utf8);
size_t codePointCount(std::string_view utf8);

// Breaks a text into lines at '\n' and, when `maxWidth` > 0, before a word that would pass
// `maxWidth` (a word wider than that on its own is broken between characters).
std::vector<std::string> breakLines(std::string_view utf8, float maxWidth, const std::string& font,
                                    float size, const TextMeasurer& m);

}  // namespace eng
