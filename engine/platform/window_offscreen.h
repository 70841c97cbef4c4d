#pragma once
// A GL context with no window and no X server: EGL on Mesa's surfaceless platform. Desktop
// OpenGL 3.3 core when the driver offers it, else OpenGL ES 3.0. There is no default
// framebuffer; draw into a RenderTarget.

#include <string>

namespace eng {

class OffscreenContext {
  public:
    OffscreenContext() = default;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    enum class Api { Desktop, Gles };
    // Creates the context and makes it current: desktop GL 3.3 core when the driver has it
    // (else GL ES 3.0), or GL ES 3.0 only when asked. False, with the reason in `error`.
    bool create(std::string* error = nullptr, Api api = Api::Desktop);
    bool valid() const { return context_ != nullptr; }
    bool isGles() const { return gles_; }
    void makeCurrent();
    // Whether an EGL display of the surfaceless platform can be opened at all.
    static bool available();

  private:
    void* context_ = nullptr;
    bool gles_ = false;
};

}  // namespace eng
