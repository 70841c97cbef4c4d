// A browser has no EGL and no surface but the page's canvas: no offscreen context there.

#include "engine/platform/window_offscreen.h"

namespace eng {

OffscreenContext::~OffscreenContext() = default;

bool OffscreenContext::create(std::string* error, Api) {
    if (error) *error = "a browser has no offscreen GL context";
    return false;
}

void OffscreenContext::makeCurrent() {}

bool OffscreenContext::available() {
    return false;
}

}  // namespace eng
