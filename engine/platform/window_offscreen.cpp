/*
 * Makes an OpenGL context through EGL without a window or surface. The EGL display is opened on
 * first use and shared by all contexts of the process. Creating a context tries desktop OpenGL
 * first unless OpenGL ES was asked for, falls back to ES, and makes the result current. A null
 * context pointer means there is no context, and the destructor and makeCurrent both rely on that.
 */
#include "engine/platform/window_offscreen.h"

#include <epoxy/egl.h>

#include "engine/platform/rasterizer_threads.h"

namespace eng {

namespace {

// One display for the process, never terminated: terminating unloads the driver, which then
// leaves allocations the leak checker cannot attribute.
EGLDisplay display() {
    // The static runs the lambda once, so a failure is remembered too and later calls do not try
    // again.
    static EGLDisplay d = [] {
        chooseSoftwareRasterizerThreads();  // the driver reads it when the display starts
        EGLDisplay dpy = EGL_NO_DISPLAY;
        // The query without a display lists the client extensions, and gives null where EGL does
        // not support them.
        const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
        if (ext && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
            dpy = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY,
                                           nullptr);
        if (dpy == EGL_NO_DISPLAY) return EGL_NO_DISPLAY;
        EGLint major = 0, minor = 0;
        if (!eglInitialize(dpy, &major, &minor)) return EGL_NO_DISPLAY;
        return dpy;
    }();
    return d;
}

}  // namespace

bool OffscreenContext::available() {
    return display() != EGL_NO_DISPLAY;
}

OffscreenContext::~OffscreenContext() {
    if (!context_) return;
    EGLDisplay d = display();
    // EGL puts off destroying a context that is still current, so it is released first.
    if (eglGetCurrentContext() == static_cast<EGLContext>(context_))
        eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(d, static_cast<EGLContext>(context_));
}

bool OffscreenContext::create(std::string* error, Api api) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    EGLDisplay d = display();
    if (d == EGL_NO_DISPLAY) return fail("no EGL surfaceless display");
    if (!epoxy_has_egl_extension(d, "EGL_KHR_surfaceless_context"))
        return fail("EGL has no surfaceless contexts");
    const bool configless = epoxy_has_egl_extension(d, "EGL_KHR_no_config_context") ||
                            epoxy_has_egl_extension(d, "EGL_MESA_configless_context");

    // With configless contexts this value goes to eglCreateContext as it is; otherwise pickConfig
    // replaces it with a config that supports the API being tried.
    EGLConfig config = EGL_NO_CONFIG_KHR;
    auto pickConfig = [&](EGLint renderable) {
        if (configless) return true;
        const EGLint attrs[] = {EGL_RENDERABLE_TYPE, renderable, EGL_NONE};
        EGLint n = 0;
        return eglChooseConfig(d, attrs, &config, 1, &n) && n > 0;
    };

    // eglBindAPI decides which kind of context eglCreateContext makes, so it has to come first in
    // each attempt.
    if (api == Api::Desktop && eglBindAPI(EGL_OPENGL_API) && pickConfig(EGL_OPENGL_BIT)) {
        const EGLint attrs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                3,
                                EGL_CONTEXT_MINOR_VERSION,
                                3,
                                EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                EGL_NONE};
        context_ = eglCreateContext(d, config, EGL_NO_CONTEXT, attrs);
        gles_ = false;
    }
    // Reached with no context both when ES was asked for and when the desktop attempt failed at
    // any step.
    if (!context_ && eglBindAPI(EGL_OPENGL_ES_API) && pickConfig(EGL_OPENGL_ES3_BIT)) {
        const EGLint attrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(d, config, EGL_NO_CONTEXT, attrs);
        gles_ = true;
    }
    if (!context_) return fail("EGL refuses a GL 3.3 core and a GL ES 3.0 context");
    makeCurrent();
    return true;
}

void OffscreenContext::makeCurrent() {
    // Passing no surfaces is allowed only with EGL_KHR_surfaceless_context, which create checks
    // for. The context becomes current on the calling thread alone.
    if (context_)
        eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE,
                       static_cast<EGLContext>(context_));
}

}  // namespace eng
