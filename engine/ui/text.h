#pragma once
// A text element: UTF-8 text (every Turkish letter included) in a font named by resource path,
// laid out inside the element's rectangle with one of nine alignments. Lines break at '\n' and,
// when wrap is on, where a word would leave the rectangle.

#include <string>

#include "engine/ui/graphic.h"

namespace eng {

class Text : public Graphic {
  public:
    std::string text;
    std::string font;        // resource path of the font
    float fontSize = 14.0f;  // reference units
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;

    // Width of the text's widest line at its size, in reference units, as the current text
    // measurer sees it.
    float preferredWidth() const;

    void fillCommand(UiDrawCommand& cmd, float scale) const override;
};

}  // namespace eng
