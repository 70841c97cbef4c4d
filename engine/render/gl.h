#pragma once
// OpenGL entry points for the renderer's own sources (never included by public headers): epoxy on
// the desktop; in a browser WebGL 2 through emscripten's OpenGL ES 3.0 headers, with the few
// answers epoxy would give.

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>

namespace eng {
inline constexpr bool kWebGl = true;
}

inline int epoxy_gl_version() {
    return 30;
}
inline bool epoxy_is_desktop_gl() {
    return false;
}
inline bool epoxy_has_gl_extension(const char*) {
    return false;
}
inline void glDepthRange(double nearValue, double farValue) {
    glDepthRangef(static_cast<float>(nearValue), static_cast<float>(farValue));
}
#else
#include <epoxy/gl.h>

namespace eng {
inline constexpr bool kWebGl = false;
}
#endif
