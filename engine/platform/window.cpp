/*
 * Owns one SDL window with its OpenGL context and turns SDL's event queue into a few flags.
 * Opening acquires the video subsystem, the window and the context in that order and undoes them
 * on failure; closing releases them in reverse, and the destructor does the same. A null window_
 * stands for "not open" and makes polling, swapping and the fullscreen toggle do nothing. Quit and
 * F12 events only set closed_ and screenshot_, which the caller learns of through pollEvents and
 * takeScreenshotRequest.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/device.h"
#include "engine/platform/rasterizer_threads.h"

namespace eng {

Window::~Window() {
    close();
}

// Judged from the environment alone, without starting SDL. `why` is written only on failure.
bool Window::displayAvailable(std::string* why) {
#if defined(__EMSCRIPTEN__)
    (void)why;
    return true;  // the page's canvas
#endif
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable set to an empty string counts as unset.
        return v && *v;
    };
    if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    if (why) *why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
}

bool Window::open(const std::string& title, int width, int height, bool vsync, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    // A driver that draws nowhere would run the game unseen; only on request.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The name must match exactly: SDL_VIDEODRIVER=dummy lets the dummy driver through, but with
    // the variable unset the same driver is refused.
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
        !(asked && std::strcmp(asked, driver) == 0)) {
        if (error)
            *error = std::string("only the invisible \"") + driver + "\" video driver is there";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    chooseSoftwareRasterizerThreads();  // the driver reads it when the context is made
#if defined(__EMSCRIPTEN__)
    // A browser's canvas speaks WebGL 2, OpenGL ES 3.0's language.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    // SDL applies these attributes while creating the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* w = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        // Copied before the cleanup, whose own SDL calls could replace the message.
        if (error) *error = SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        return false;
    }
    window_ = w;
    context_ = ctx;
    // close() leaves this flag as it was; without the reset a reopened window would end pollEvents
    // at once.
    closed_ = false;
    SDL_GL_MakeCurrent(w, ctx);
    // The swap interval belongs to the current context, so this follows SDL_GL_MakeCurrent.
    setVsync(vsync);
    refreshSize();
    return true;
}

void Window::close() {
    if (!window_) return;
    // The context goes before the window it was made for. The early return above makes a second
    // close() harmless.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    window_ = context_ = nullptr;
}

void Window::refreshSize() {
    int w = 0, h = 0;
    // Pixels, not window units: on a display scaled by 2, a 1280x720 window can report 2560x1440.
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    width_ = w;
    height_ = h;
    if (auto* d = dynamic_cast<DesktopDevice*>(&device())) d->setScreenSize(w, h);
}

bool Window::pollEvents() {
    if (!window_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The listener gets the address of a local that the next event overwrites, so the pointer
        // holds only during the call.
        if (listener_) listener_(&e);
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSize();
                break;
            case SDL_KEYDOWN:
                // Without this, holding F11 down would flip the mode back and forth.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) toggleFullscreen();
                if (e.key.keysym.sym == SDLK_F12) screenshot_ = true;
                break;
            default:
                break;
        }
    }
    return !closed_;
}

bool Window::takeScreenshotRequest() {
    // Reading clears the flag, so several presses between two calls give one screenshot.
    const bool r = screenshot_;
    screenshot_ = false;
    return r;
}

void Window::toggleFullscreen() {
    if (!window_) return;
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_),
                            fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Updates the size at once instead of waiting for the size event.
    refreshSize();
}

void Window::setFullscreen(bool on) {
    if (on != fullscreen_) toggleFullscreen();
}

void Window::setVsync(bool on) {
    // Adaptive vsync first, then plain vsync.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached with `on` only when the driver refused the adaptive interval of -1.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::swap() {
    if (window_) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

}  // namespace eng
