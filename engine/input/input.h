#pragma once
// The input state of one frame: keys held, pressed and released this frame; the mouse; touches
// in the order they went down; a game controller. Window events (input_sdl.cpp), the input
// script and tests feed it; the game reads it.
//
// Positions are screen pixels with the origin at the bottom left and y up, the way the interface
// measures. Feeding functions take window pixels (origin top left, y down), as the window
// system reports them, and turn them over using the device's screen height.

#include <array>
#include <bitset>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/input/key_code.h"

namespace eng {

enum class InputSource : uint8_t { Keyboard = 1, Gamepad = 2, Script = 4 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, y up
    glm::vec2 deltaPosition{0.0f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    // Went down during this frame (also true for a touch that began and ended in one frame).
    bool beganThisFrame = true;
};

// Controller buttons and what they stand for on the keyboard.
struct GamepadKeys {
    static constexpr Key kWest = Key::J;      // X on an Xbox pad
    static constexpr Key kSouth = Key::K;     // A
    static constexpr Key kEast = Key::L;      // B
    static constexpr Key kNorth = Key::U;     // Y
    static constexpr Key kShoulder = Key::I;  // either shoulder button
    static constexpr Key kStart = Key::Escape;
    // The south button also stands for Enter (pressing menu entries); the d-pad for the arrows.
    static constexpr Key kConfirm = Key::Enter;
};

class Input {
  public:
    static constexpr int kMouseButtons = 3;
    // Below this the left stick counts as centred.
    static constexpr float kStickDeadZone = 0.15f;

    // Starts a frame: forgets what was pressed and released during the last one and drops
    // touches that ended.
    void beginFrame();
    void reset() { *this = Input(); }

    // ---- feeding ----
    void setKey(Key k, bool down, InputSource source = InputSource::Keyboard);
    // Lets go of every key this source holds, and of the mouse buttons (the window lost the
    // focus: the key-up events will never come).
    void releaseAll(InputSource source);
    void setMousePosition(glm::vec2 windowPixels);
    void setMouseButton(int button, bool down);
    // Mouse wheel steps this frame, positive away from the user.
    void addScroll(float steps) { scroll_ += steps; }
    void touchDown(int64_t fingerId, glm::vec2 windowPixels);
    void touchMove(int64_t fingerId, glm::vec2 windowPixels);
    void touchUp(int64_t fingerId, glm::vec2 windowPixels, bool canceled = false);
    // Left stick in -1..1, x right and y up.
    void setGamepadStick(glm::vec2 stick) { stick_ = stick; }
    void setGamepadConnected(bool c) { gamepadConnected_ = c; }
    // One window-system event (an SDL_Event). False when the event is not about input.
    bool handleSdlEvent(const void* sdlEvent);

    // ---- reading ----
    bool getKey(Key k) const { return held_[index(k)] != 0; }
    bool getKeyDown(Key k) const { return pressed_[index(k)]; }
    // Pressed this frame and held by that source (the gamepad's face buttons stand for keys).
    bool getKeyDown(Key k, InputSource source) const {
        return pressed_[index(k)] && (held_[index(k)] & static_cast<uint8_t>(source)) != 0;
    }
    bool getKeyUp(Key k) const { return released_[index(k)]; }
    // Pressed this frame by that source (a controller button apart from the keyboard key it
    // stands for).
    bool getKeyDownBy(Key k, InputSource source) const {
        return (pressedBy_[index(k)] & static_cast<uint8_t>(source)) != 0;
    }
    bool anyKeyHeld() const;

    glm::vec2 mousePosition() const { return mouse_; }
    bool getMouseButton(int b) const { return validButton(b) && mouseHeld_[b]; }
    bool getMouseButtonDown(int b) const { return validButton(b) && mousePressed_[b]; }
    bool getMouseButtonUp(int b) const { return validButton(b) && mouseReleased_[b]; }
    float scrollDelta() const { return scroll_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int i) const { return touches_[static_cast<size_t>(i)]; }
    const std::vector<Touch>& touches() const { return touches_; }

    bool gamepadConnected() const { return gamepadConnected_; }
    // The left stick with its dead zone applied (zero inside it).
    glm::vec2 gamepadStick() const;

  private:
    static int index(Key k) {
        const int i = static_cast<int>(k);
        return i > 0 && i < kKeyCount ? i : 0;
    }
    static bool validButton(int b) { return b >= 0 && b < kMouseButtons; }
    static glm::vec2 toScreen(glm::vec2 windowPixels);
    Touch* findTouch(int64_t fingerId);

    std::array<uint8_t, kKeyCount> held_{};  // one bit per InputSource
    std::bitset<kKeyCount> pressed_, released_;
    std::array<uint8_t, kKeyCount> pressedBy_{};  // one bit per InputSource
    glm::vec2 mouse_{0.0f};
    float scroll_ = 0.0f;
    std::array<bool, kMouseButtons> mouseHeld_{}, mousePressed_{}, mouseReleased_{};
    std::vector<Touch> touches_;
    glm::vec2 stick_{0.0f};
    bool gamepadConnected_ = false;
};

Input& input();

}  // namespace eng
