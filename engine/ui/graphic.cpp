/*
 * Copies what an image or a text shows into a draw command, and measures the natural width of a
 * text.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "engine/ui/text_measurer.h"
#include "engine/ui/ui_system.h"

namespace eng {

void Image::fillCommand(UiDrawCommand& cmd, float) const {
    cmd.kind = UiDrawCommand::Kind::Rect;
    cmd.color = drawColor();
    cmd.texture = sprite;
    cmd.uv = uv;
}

void Text::fillCommand(UiDrawCommand& cmd, float scale) const {
    cmd.kind = UiDrawCommand::Kind::Text;
    cmd.color = drawColor();
    cmd.text = text;
    cmd.font = font;
    // The size goes from reference units to screen pixels here; preferredWidth measures with the
    // unscaled size.
    cmd.fontSize = fontSize * scale;
    cmd.align = alignment;
    cmd.wrap = wrap;
}

float Text::preferredWidth() const {
    const TextMeasurer& m = ui().textMeasurer();
    float widest = 0.0f;
    size_t pos = 0;
    // The <= admits the empty line after a final newline: "ab\n" measures "ab", then an empty line
    // at position 3. Only explicit newlines split the text; wrap plays no part.
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        const std::string_view line = std::string_view(text).substr(
            pos, nl == std::string::npos ? std::string::npos : nl - pos);
        widest = std::max(widest, m.lineWidth(line, font, fontSize));
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return widest;
}

}  // namespace eng
