/*
 * Measures text through measureText, taking widths from x and heights from y.
 */
#include "engine/resources/font_text_measurer.h"

#include "engine/resources/resources.h"

namespace eng {

float FontTextMeasurer::lineWidth(std::string_view utf8, const std::string& font,
                                  float size) const {
    return measureText(font, size, utf8).x;
}

float FontTextMeasurer::lineHeight(const std::string& font, float size) const {
    // The sample pairs a capital with a descender.
    return measureText(font, size, "Hg").y;
}

}  // namespace eng
