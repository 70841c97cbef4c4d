// Window-system events into the input state. The only file of the input layer that sees SDL.

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/sdl_gamepads.h"
#include "engine/platform/device.h"

namespace eng {

namespace {

// Goes by the key's symbol, which follows the keyboard layout, and not by its place on the board.
// The three range checks need letters, digits and function keys to stay consecutive in the Key
// enum as they are in SDL: SDLK_c is 2 past SDLK_a, and Key::A + 2 is Key::C.
Key keyFromSdl(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // the phone's back key
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            // handleSdlEvent still passes Unknown on to setKey and reports the event as one about
            // input.
            return Key::Unknown;
    }
}

// Gives one key per button. The south button's second meaning, Enter, is added by handleSdlEvent,
// because a single return value cannot carry both.
Key keyFromPadButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadKeys::kWest;
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadKeys::kSouth;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadKeys::kEast;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadKeys::kNorth;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadKeys::kShoulder;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadKeys::kStart;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        default:
            return Key::Unknown;
    }
}

// SDL counts left, middle, right from 1, while Input has right as 1 and middle as 2, so
// subtracting one would swap the last two.
int mouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // Side buttons end here; -1 is outside the range validButton accepts.
            return -1;
    }
}

// A Sint16 reaches -32768 but only 32767, so each side has its own divisor and both ends come out
// as exactly -1 and 1.
float axis(Sint16 v) {
    return v < 0 ? static_cast<float>(v) / 32768.0f : static_cast<float>(v) / 32767.0f;
}

// SDL gives finger positions as fractions of the window: 0.5 across a 1280 pixel wide screen is
// 640. The result still has y down, as the touch functions expect.
glm::vec2 fingerPixels(float nx, float ny) {
    return {nx * static_cast<float>(device().screenWidth()),
            ny * static_cast<float>(device().screenHeight())};
}

}  // namespace

// Returns true for every event that concerns input, even one it deliberately ignores, such as a
// key repeat; false leaves the event to the caller.
bool Input::handleSdlEvent(const void* sdlEvent) {
    if (!sdlEvent) return false;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system repeats key-down while a key is held; passing that on would feed a press
            // that did not happen.
            if (e.key.repeat) return true;
            setKey(keyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN, InputSource::Keyboard);
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            // Only the keyboard's hold on keys is released; keys held by the controller or a
            // script are separate bits.
            releaseAll(InputSource::Keyboard);
            return true;
        case SDL_MOUSEMOTION:
            // SDL reports every touch a second time as a mouse: the finger events count it.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            setMousePosition({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Without the same filter here, a tap would also press the left mouse button.
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            // The button event carries its own position, so a click lands correctly even if no
            // motion event came before it.
            setMousePosition({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            setMouseButton(mouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        case SDL_MOUSEWHEEL:
            // With flipped ("natural") scrolling SDL reports the opposite sign; negating it keeps
            // positive as away from the user, so a flipped -2 adds 2.
            addScroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y
                                                                                     : e.wheel.y));
            return true;
        case SDL_FINGERDOWN:
            touchDown(static_cast<int64_t>(e.tfinger.fingerId),
                      fingerPixels(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            touchMove(static_cast<int64_t>(e.tfinger.fingerId),
                      fingerPixels(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            touchUp(static_cast<int64_t>(e.tfinger.fingerId),
                    fingerPixels(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is a device index in this event but an instance id in the removal event
            // below; the two must not be exchanged.
            sdlgamepads::open(e.cdevice.which);
            setGamepadConnected(sdlgamepads::count() > 0);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            sdlgamepads::close(e.cdevice.which);
            // Counting the open controllers keeps the flag true when one of two is unplugged.
            setGamepadConnected(sdlgamepads::count() > 0);
            // No axis event will come to centre the stick of a controller that is gone, so its
            // last value would stay.
            if (!gamepadConnected()) stick_ = glm::vec2(0.0f);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // Each event carries one axis, so only that component is written and the other keeps
            // its value. The values are stored raw; the dead zone belongs to gamepadStick().
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = axis(e.caxis.value);
            // SDL's stick y grows downwards: fully up is -32768, which becomes 1 here.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -axis(e.caxis.value);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            setKey(keyFromPadButton(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN,
                   InputSource::Gamepad);
            // The south button also presses menu entries, as Enter does.
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A)
                setKey(GamepadKeys::kConfirm, e.type == SDL_CONTROLLERBUTTONDOWN,
                       InputSource::Gamepad);
            return true;
        default:
            return false;
    }
}

}  // namespace eng
