#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context (vsync on by default), resizable, with
// a fullscreen toggle. Events are handed to a listener as SDL events (an opaque pointer here,
// so that this header stays free of SDL).

#include <functional>
#include <string>

namespace eng {

class Window {
  public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Whether there is a display server to open a window on (X or Wayland, or a video driver
    // asked for by name through SDL_VIDEODRIVER). False, with the reason, when there is none.
    static bool displayAvailable(std::string* why);

    // Opens the window and makes its context current. False, with the reason in `error`.
    bool open(const std::string& title, int width, int height, bool vsync, std::string* error);
    bool isOpen() const { return window_ != nullptr; }
    void close();

    // Pumps the event queue: every event goes to the listener first; a close request, F11
    // (fullscreen) and size changes are handled here. Returns false once the window was closed.
    bool pollEvents();
    void setEventListener(std::function<void(const void* sdlEvent)> listener) {
        listener_ = std::move(listener);
    }
    // True once per press of F12 since the last call.
    bool takeScreenshotRequest();

    void toggleFullscreen();
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    void setVsync(bool on);
    void swap();
    // Drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    void refreshSize();

    void* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool closed_ = false;
    bool screenshot_ = false;
    int width_ = 0;
    int height_ = 0;
    std::function<void(const void*)> listener_;
};

}  // namespace eng
