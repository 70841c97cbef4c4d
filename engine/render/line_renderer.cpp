/*
 * Keeps each line renderer listed in the render registry while it exists.
 */
#include "engine/render/line_renderer.h"

namespace eng {

LineRenderer::LineRenderer() {
    renderRegistry().lineRenderers.add(this);
}
LineRenderer::~LineRenderer() {
    renderRegistry().lineRenderers.remove(this);
}

}  // namespace eng
