#pragma once
// Facts about the machine the game runs on, behind one interface so that headless runs and
// tests can stand in for a real device.

#include <memory>
#include <string>

namespace eng {

enum class SystemLanguage { English, Turkish, Other };

class Device {
  public:
    virtual ~Device() = default;
    virtual SystemLanguage systemLanguage() const = 0;
    // Platform name in the game engine's spelling ("LinuxPlayer", "Android", ...).
    virtual std::string platformName() const = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // Keeps the screen from dimming while the game runs (phones); a no-op on desktops.
    virtual void setScreenNeverSleeps(bool never) = 0;
    virtual bool screenNeverSleeps() const = 0;
    // Asks the application to quit at the end of the frame.
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
    // Forgets what the last game asked of the machine (a quit, the screen kept awake), as
    // eng::resetEngine does between games. The machine's facts and the display choices stay.
    virtual void forgetRequests() = 0;
    // Screen pixels per CSS pixel (a 96th of an inch at arm's length): 2 or 3 on most phones.
    virtual float pixelRatio() const { return 1.0f; }
    // The screen is touched with fingers (a phone, a tablet).
    virtual bool touchScreen() const { return false; }

    // The player's display choices. The window follows them as soon as it sees the revision
    // change (it reports its own changes, such as F11, through noteFullscreen); a run without
    // a window only keeps them.
    void setFullscreen(bool on) {
        fullscreen_ = on;
        ++displayRevision_;
    }
    void setVsync(bool on) {
        vsync_ = on;
        ++displayRevision_;
    }
    // The window changed mode by itself: recorded without asking the window again.
    void noteFullscreen(bool on) { fullscreen_ = on; }
    bool fullscreen() const { return fullscreen_; }
    bool vsync() const { return vsync_; }
    unsigned displayRevision() const { return displayRevision_; }

  private:
    bool fullscreen_ = false;
    bool vsync_ = true;
    unsigned displayRevision_ = 0;
};

// A desktop: language from LC_ALL / LC_MESSAGES / LANG, screen size as set by the window. In a
// web browser the same, named "WebGLPlayer" (LANG there is the browser's first language).
class DesktopDevice : public Device {
  public:
    DesktopDevice();
    SystemLanguage systemLanguage() const override { return language_; }
#if defined(__EMSCRIPTEN__)
    std::string platformName() const override {
        return "WebGLPlayer";
    }
#else
    std::string platformName() const override {
        return "LinuxPlayer";
    }
#endif
    int screenWidth() const override {
        return width_;
    }
    int screenHeight() const override {
        return height_;
    }
    void setScreenNeverSleeps(bool never) override {
        neverSleeps_ = never;
    }
    bool screenNeverSleeps() const override {
        return neverSleeps_;
    }
    void quit() override {
        quit_ = true;
    }
    bool quitRequested() const override {
        return quit_;
    }
    void forgetRequests() override {
        quit_ = false;
        neverSleeps_ = false;
    }

    float pixelRatio() const override {
        return pixelRatio_;
    }
    bool touchScreen() const override {
        return touchScreen_;
    }

    void setScreenSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    // A browser tells both (a desktop keeps 1 and no touch screen).
    void setPixelRatio(float r) {
        pixelRatio_ = r > 0.0f ? r : 1.0f;
    }
    void setTouchScreen(bool on) {
        touchScreen_ = on;
    }
    void setLanguage(SystemLanguage l) {
        language_ = l;
    }

    // "tr_TR.UTF-8" → Turkish; "en_US" → English; anything else → Other.
    static SystemLanguage languageFromLocale(const std::string& locale);

  private:
    SystemLanguage language_;
    int width_ = 1280;
    int height_ = 720;
    bool neverSleeps_ = false;
    bool quit_ = false;
    float pixelRatio_ = 1.0f;
    bool touchScreen_ = false;
};

Device& device();
// Replaces the process-wide device (tests, headless runs).
void setDevice(std::unique_ptr<Device> d);

// The processors this process may run on (its affinity, so `taskset -c 0,1` counts 2); 1 at
// least.
int usableProcessorCount();

}  // namespace eng
