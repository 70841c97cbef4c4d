#pragma once
// The interface's text measurer backed by the real fonts, so that laid-out texts fit what the
// renderer draws.

#include "engine/ui/text_measurer.h"

namespace eng {

class FontTextMeasurer : public TextMeasurer {
  public:
    float lineWidth(std::string_view utf8, const std::string& font, float size) const override;
    float lineHeight(const std::string& font, float size) const override;
};

}  // namespace eng
