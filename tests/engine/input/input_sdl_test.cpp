/*
 * Feeds hand-built SDL events into a fresh eng::Input and reads the result back through its query
 * calls. No window is opened and no SDL event queue is used, so each test controls exactly which
 * event comes next. State set directly with setKey or setMouseButton stands for input that arrived
 * earlier.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

TEST(InputSdlTest, KeysMouseFingersAndControllerButtonsArrive) {
    eng::Input in;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_w;
    EXPECT_TRUE(in.handleSdlEvent(&e));
    EXPECT_TRUE(in.getKeyDown(eng::Key::W));
    e.key.keysym.sym = SDLK_F11;
    in.handleSdlEvent(&e);
    EXPECT_TRUE(in.getKey(eng::Key::F11));

    // SDL_Event is a union, so it is cleared before each change of type; otherwise bytes of the
    // key event would be read as mouse fields.
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    in.handleSdlEvent(&e);
    EXPECT_TRUE(in.getMouseButtonDown(0));
    // SDL counts y down from the top, the engine up from the bottom: with a height of 720, y = 20
    // becomes 700.
    EXPECT_EQ(in.mousePosition(), glm::vec2(10, 700));

    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 4;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.5f;
    in.handleSdlEvent(&e);
    ASSERT_EQ(in.touchCount(), 1);
    // Finger coordinates are fractions of the window: 0.25 * 1280 = 320 and 0.5 * 720 = 360.
    EXPECT_EQ(in.touch(0).position, glm::vec2(320, 360));

    e = SDL_Event{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    in.handleSdlEvent(&e);
    EXPECT_TRUE(in.getKeyDown(eng::GamepadKeys::kSouth));
    e.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    in.handleSdlEvent(&e);
    EXPECT_TRUE(in.getKeyDown(eng::Key::Escape));

    e = SDL_Event{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    e.caxis.value = -32768;  // pushed up
    in.handleSdlEvent(&e);
    in.setGamepadConnected(true);
    // SDL's up is negative, the engine's positive, and the full range must come out as exactly 1.
    EXPECT_EQ(in.gamepadStick(), glm::vec2(0, 1));
}

TEST(InputSdlTest, LosingTheFocusReleasesHeldKeysButNotThePad) {
    eng::Input in;
    in.setKey(eng::Key::W, true, eng::InputSource::Keyboard);
    in.setKey(eng::Key::K, true, eng::InputSource::Gamepad);
    in.setMouseButton(0, true);
    // Starts a new frame, so that the presses above belong to an earlier one than the releases
    // checked below.
    in.beginFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(in.handleSdlEvent(&e));
    EXPECT_TRUE(in.getKeyUp(eng::Key::W));
    EXPECT_FALSE(in.getKey(eng::Key::W));
    EXPECT_TRUE(in.getKey(eng::Key::K));
    EXPECT_TRUE(in.getMouseButtonUp(0));
}

// SDL reports a touch twice, as a finger and as a mouse: only the finger counts, so that a tap
// presses a button once and a held finger is not also a held mouse button.
TEST(InputSdlTest, ATouchIsNotAlsoTheMouse) {
    eng::Input in;
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 1;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    in.handleSdlEvent(&e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 640;
    e.button.y = 360;
    // The event is reported as handled although it changes nothing.
    EXPECT_TRUE(in.handleSdlEvent(&e));
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = SDL_TOUCH_MOUSEID;
    e.motion.x = 5;
    e.motion.y = 5;
    EXPECT_TRUE(in.handleSdlEvent(&e));
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_FALSE(in.getMouseButtonDown(0));
    EXPECT_FALSE(in.getMouseButton(0));
    // Where the motion event would have put the mouse: 720 - 5 = 715.
    EXPECT_NE(in.mousePosition(), glm::vec2(5, 715));
}

}  // namespace
